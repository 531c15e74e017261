#pragma once

namespace httplib
{
class Server;
}

// Something that the local server answers for. Its handlers run on several threads at once.
class Service
{
public:
    virtual ~Service() = default;
    virtual void AddRoutes(httplib::Server& server) = 0;
};
