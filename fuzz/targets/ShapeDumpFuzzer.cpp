// The solid shapes' text dump read into a field; a field read whole is dumped
// again, as the shape library writes it back.
#include "Field3F.h"
#include "FuzzEnvironment.h"
#include "ShapeTolerance.h"

#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto path = FuzzEnvironment::Get().WriteInput("field.txt", data, size);
    // Reading a dump sets the tolerances; each input starts from the defaults.
    ShapeTolerance::Reset();
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return 0;
    Field3F field;
    if (field.Load(file)) {
        std::FILE* out = std::fopen(FuzzEnvironment::Get().Scratch("dumped.txt").c_str(), "w");
        if (out) {
            field.Dump(out);
            std::fclose(out);
        }
    }
    std::fclose(file);
    return 0;
}
