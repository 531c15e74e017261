#include "services/ContentHost.h"

#include <httplib.h>

void ContentHost::AddRoutes(httplib::Server& server)
{
    server.set_mount_point("/", m_Folder.string()); // a path that names no file goes on to the other services
}
