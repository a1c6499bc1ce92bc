// A board-link library that loads but makes no port object.
#include "Quenlet.h"

extern "C" __attribute__((visibility("default"))) Quenlet* _CreateInstanceImp()
{
    return nullptr;
}

extern "C" __attribute__((visibility("default"))) void _DeleteInstanceImp(Quenlet*)
{
}
