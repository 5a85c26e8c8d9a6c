// The eight factory programs ("Init" for any other index) and the defaults of ids 0..7.
#include "core/FactoryPrograms.h"

#include <cstring>

namespace {

struct FactoryProgram {
    const char* name;
    double values[kPresetParameterCount];
};

//                          on  nonlin zoom  band monit  HPF       LPF      expand
const FactoryProgram kInit = {"Init", {1, 0, 0.5, 0, 0, 0, 1, 0}};

const FactoryProgram kPrograms[kFactoryProgramCount] = {
    {"Default", {1, 0, 0.5, 0, 0, 0, 1, 0}},
    {"Simple View", {1, 0, 0.5, 1, 0, 0, 0.3029, 0}},              // band up to ~200 Hz
    {"Lows", {1, 0, 0.5, 1, 0, 0, 0.3029, 1}},
    {"Mids", {1, 0, 0.5, 1, 0, 0.3941, 0.63523, 1}},               // ~200 .. ~2500 Hz
    {"High", {1, 0, 0.5, 1, 0, 0.7264, 1, 1}},                     // from ~2500 Hz
    {"Band Monitoring", {1, 0, 0.5, 1, 1, 0.302936, 0.72642, 1}},  // 100 .. ~5000 Hz, heard
    {"Nonlinear Scope 50%", {1, 0.5, 0.5, 0, 0, 0, 1, 0}},
    {"Nonlinear Scope 100%", {1, 1, 0.5, 0, 0, 0, 1, 0}},
};

}  // namespace

double defaultParameterValues[kPresetParameterCount] = {1, 0, 0.5, 0, 0, 0, 1, 0};

void getFactoryProgram(int index, double* values, char* name, int32_t* category) {
    const bool known = index >= 0 && index < kFactoryProgramCount;
    const FactoryProgram& program = known ? kPrograms[index] : kInit;
    if (values != nullptr) {
        for (int i = 0; i < kPresetParameterCount; ++i) {
            values[i] = program.values[i];
        }
    }
    if (name != nullptr) {
        std::memcpy(name, program.name, std::strlen(program.name) + 1);
    }
    if (category != nullptr) {
        category[0] = 0;
        category[1] = 0;
    }
}
