/*
 * Hands the command line to silk::app::Main and returns its exit code.
 */
#include "app/App.h"

int main(int argc, char** argv)
{
    return silk::app::Main(argc, argv);
}
