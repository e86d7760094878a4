#include "app/Vendrel.h"

int main(int argc, char** argv)
{
    return vendrel::app::Vendrel::main(argc, argv);
}
