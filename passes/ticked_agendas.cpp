#include "passes/ticked_agendas.h"

#include "data/file_system.h"
#include "passes/agenda_tables.h"

namespace passes {

bool VisitTickedAgendas(PassContext& context, const text::AnsiString& statusBefore,
                        bool warnMissingAddressBook,
                        const std::function<bool(const TickedAgenda&)>& visit) {
    data::MemTable& list = context.agendas;
    for (list.First(); !list.Eof(); list.Next()) {
        if (!list.GetBool("Checked")) continue;
        TickedAgenda agenda{list.GetString("Nazev"), list.GetString("Ext"), {}};
        context.observer.Status(statusBefore + agenda.name + text::Cz(" prosím čekejte..."));
        context.observer.ProcessPendingMessages();
        agenda.folder = AgendaFolder(context.dataPath, agenda.ext);
        if (!data::FileMayExist(agenda.folder + "ADRESARF.DAT")) {
            if (warnMissingAddressBook) {
                context.observer.Warning(MissingAddressBookWarning(agenda.name, agenda.ext));
            }
            continue;
        }
        if (!visit(agenda)) return false;
        context.table.CloseIfOpen();
    }
    return true;
}

}  // namespace passes
