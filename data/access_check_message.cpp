#include "data/access_check_message.h"

namespace data {

text::AnsiString AccessCheckMessage(const text::AnsiString& errorText,
                                    const text::AnsiString& supportEmail) {
    using text::Cz;
    const text::AnsiString cr = "\r";
    return Cz("Při pokusu o přístup na databázový objekt došlo k následující chybě:") + cr + cr +
           errorText + cr + cr + Cz("Možné příčiny: ") + cr +
           Cz("• na tomto počítači není nainstalován program Vazuz A3") + cr +
           Cz("• knihovna pro přístup není zaregistrována") + cr + cr +
           Cz("Kontaktujte prosím technickou podporu výhradně na e-mailu ") + supportEmail;
}

}  // namespace data
