// What the controller side needs of the AAX editor: the product editor it shows, and values
// handed to it. The GUI object's editor implements it; until a view was first created the
// controller wrapper holds none.
#pragma once

class ZEMBaseEditor;

class ZEM_AAX_EditorLink
{
public:
	virtual ~ZEM_AAX_EditorLink () = default;
	virtual ZEMBaseEditor* getCurrentEditor () = 0;
	// A parameter or pseudo-id value for the editor (the editor host's setParameter).
	virtual void setParameter (int index, double value) = 0;
};
