#pragma once

#include <QString>

/// The display texts of the edition's language, by id.
namespace velmora::LanguageText {

/// The text of the id; "" before the texts are loaded and for an id the file lacks.
QString GetDisplayText(const QString& id);

/// Loads the texts, once per process: from the downloaded language file when that is sound, and every id it lacks
/// from the built-in one.
void SetLanguage();
/// Reads the built-in texts for the first SetLanguage() to take, on any thread. It does nothing once that has run.
void prepareBuiltIn();
/// True once the texts are loaded.
bool IsSetup();

/// Forgets the texts, so that SetLanguage loads them again.
void unload();

} // namespace velmora::LanguageText

namespace velmora {

/// An amount followed directly by the display text of its unit, which brings a blank in the languages that need one:
/// "12 days", "12日". An amount of one takes the text `unitId` + "_One" where the language file has it: "1 day".
QString withUnitAttached(const QString& amount, const QString& unitId);
/// The same with exactly one blank between the two, in every language.
QString withUnit(const QString& amount, const QString& unitId);

} // namespace velmora
