// A file type of the file dialogs.
#include "vstgui/lib/cfileextension.h"

namespace VSTGUI {

CFileExtension::CFileExtension (const UTF8String& description, const UTF8String& extension,
                                const UTF8String& mimeType, int32_t macType, const UTF8String& uti)
: description (description), extension (extension), mimeType (mimeType), uti (uti), macType (macType)
{
}

bool CFileExtension::operator== (const CFileExtension& ext) const
{
	// The description is left out, so two filters that differ only in their label compare equal.
	// setDefaultExtension therefore finds an existing filter whatever its description says.
	return extension == ext.extension && mimeType == ext.mimeType && macType == ext.macType && uti == ext.uti;
}

} // namespace VSTGUI
