// The language file as it comes from the content host, read into the display texts.

#include "core/cache_folder.h"
#include "core/edition.h"
#include "core/language_text.h"
#include "support.h"

#include <QDir>
#include <QFileInfo>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString downloaded = cachePath(AppConst::GetLanguageFileName());
    QDir().mkpath(QFileInfo(downloaded).path());
    QFile file(downloaded);
    if (!file.open(QIODevice::WriteOnly) || file.write(fuzz::bytes(data, size)) != static_cast<qint64>(size))
        return -1;
    file.close();

    LanguageText::unload();
    LanguageText::SetLanguage();
    (void)LanguageText::GetDisplayText("009");
    (void)withUnitAttached("1", "012");
    (void)withUnit("12", "012");
    return 0;
}
