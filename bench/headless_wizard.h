// The wizard on the headless backend, on page 3 of a data folder with the codes filled in: what
// the benchmarks time its pass and its Finish on.
#pragma once

#include <memory>
#include <string>

#include "app/main_form.h"
#include "app/nahled/nahled_form.h"
#include "ui/headless/headless_services.h"

namespace bench {

struct HeadlessWizard {
    HeadlessWizard(std::unique_ptr<tableaccess::TableConnection> connection,
                   const std::string& dataPath, const text::AnsiString& oldCode,
                   const text::AnsiString& newCode, const text::AnsiString& bankName) {
        services.messageAnswers = {ui::kAnswerOk};
        // Finish carries out its preview.
        services.modalScripts.push_back(
            [](ui::Form& shown) { dynamic_cast<app::TfrmNahled&>(shown).btnProvest.Click(); });
        app::MainFormSetup setup;
        setup.tableConnection = std::move(connection);
        form = std::make_unique<app::TfrmMain>(application, std::move(setup));
        form->InitWizard();
        form->DataPath = dataPath;
        form->LoadAgendaList();
        form->pgcMain.SetActivePageIndex(2);
        form->edtPuvodniKod.SetText(oldCode);
        form->edtNovyKod.SetText(newCode);
        form->edtNovyNazev.SetText(bankName);
    }

    ui::headless::HeadlessServices services;
    ui::Application application{services};
    std::unique_ptr<app::TfrmMain> form;
};

}  // namespace bench
