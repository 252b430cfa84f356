#include "tableaccess/bftable.h"

namespace tableaccess {

text::AnsiString OpenErrorText(const text::AnsiString& tablePath) {
    return text::Cz("Nastala chyba při otevírání databáze ") + tablePath + ".DAT";
}

}  // namespace tableaccess
