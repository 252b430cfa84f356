// A main window on the headless backend, with services that fail the test on any request the
// test did not script.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/main_form.h"
#include "tableaccess/inprocess_connection.h"
#include "ui/headless/headless_services.h"

namespace testing_support {

// Page 3's five code controls, which the wizard enables and disables together around a run.
inline std::vector<ui::Control*> CodeControls(app::TfrmMain& form) {
    return {&form.edtPuvodniKod, &form.edtNovyKod, &form.edtNovyNazev, &form.btnPuvodniKodVyber,
            &form.btnNovyKodVyber};
}

class WizardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        services.onUnexpected = [](const std::string& what) {
            ADD_FAILURE() << "unexpected " << what;
        };
        application.SetTitle(text::Cz("Doplněk Vazuz A3"));
    }

    void TearDown() override {
        EXPECT_TRUE(services.messageAnswers.empty()) << "a scripted answer was not asked for";
        EXPECT_TRUE(services.folderAnswers.empty()) << "a scripted folder was not asked for";
        EXPECT_TRUE(services.modalScripts.empty()) << "a scripted form was not shown";
    }

    // Creates the window, by default on our component's engine, and initialises it.
    app::TfrmMain& Start(app::MainFormSetup setup = {}) {
        if (!setup.tableConnection) {
            setup.tableConnection = std::make_unique<tableaccess::InProcessConnection>();
        }
        form = std::make_unique<app::TfrmMain>(application, std::move(setup));
        form->InitWizard();
        return *form;
    }

    // Types the old and the new code and the bank name into page 3's fields.
    void FillCodes(const std::string& oldCode, const std::string& newCode,
                   const std::string& bankName) {
        form->edtPuvodniKod.SetText(text::Cz(oldCode));
        form->edtNovyKod.SetText(text::Cz(newCode));
        form->edtNovyNazev.SetText(text::Cz(bankName));
    }

    ui::headless::HeadlessServices services;
    ui::Application application{services};
    std::unique_ptr<app::TfrmMain> form;
};

}  // namespace testing_support
