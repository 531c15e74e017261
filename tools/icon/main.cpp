// Writes the application's icon for the desktop entry: icon FILE

#include "content/ui/ApplicationIcon.h"
#include "engine/storage/Files.h"

int main(int argc, char** argv)
{
    return argc == 2 && Files::Replace(argv[1], PaintApplicationIcon(256).EncodePng(true)) ? 0 : 1;
}
