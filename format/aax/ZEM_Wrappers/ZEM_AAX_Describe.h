// The AAX description: one effect with one native component, the create functions of the
// per-instance objects, the algorithm context's fields, the ids and the meters.
#pragma once

#include "platform/aax/AAX.h"

class AAX_ICollection;
class AAX_IComponentDescriptor;
class AAX_IEffectDescriptor;

// The description entry (GetEffectDescriptions) is declared with the collection interface.
AAX_Result DescribeEffect (AAX_IEffectDescriptor* inDescriptor);
void DescribeComponent (AAX_IComponentDescriptor* inDescriptor);
