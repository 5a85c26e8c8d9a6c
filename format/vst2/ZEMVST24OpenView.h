// The open editor view as the VST2 effect feeds it: every value change of a parameter or pseudo
// id. The editor object registers its view while the host's editor window is open.
#pragma once

class ZEMVST24OpenView
{
public:
	virtual ~ZEMVST24OpenView () = default;
	virtual void setParameter (int id, double value) = 0;
};
