// A file type for file dialogs: a description ("ZEM Preset") and an extension without dot ("zem").
#pragma once

#include "vstgui/lib/cstring.h"

namespace VSTGUI {

class CFileExtension
{
public:
	CFileExtension (const UTF8String& description, const UTF8String& extension,
	                const UTF8String& mimeType = "", int32_t macType = 0, const UTF8String& uti = "");

	const UTF8String& getDescription () const { return description; }
	const UTF8String& getExtension () const { return extension; }
	const UTF8String& getMimeType () const { return mimeType; }
	int32_t getMacType () const { return macType; }
	const UTF8String& getUTI () const { return uti; }

	bool operator== (const CFileExtension& ext) const;
	bool operator!= (const CFileExtension& ext) const { return !(*this == ext); }

private:
	UTF8String description;
	UTF8String extension;
	UTF8String mimeType;
	UTF8String uti;
	int32_t macType;
};

} // namespace VSTGUI
