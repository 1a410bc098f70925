#pragma once

#include <QString>

/// The display texts of the edition's language, by id.
namespace velmora::LanguageText {

/// The text of the id; "" before the texts are loaded and for an id the file lacks.
QString GetDisplayText(const QString& id);

/// Loads the texts, once per process: from the downloaded language file when that is sound, else the built-in one.
void SetLanguage();
/// True once the texts are loaded.
bool IsSetup();

/// Forgets the texts, so that SetLanguage loads them again.
void unload();

} // namespace velmora::LanguageText
