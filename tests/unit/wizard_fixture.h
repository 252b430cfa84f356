// A main window on the headless backend, with services that fail the test on any request the
// test did not script.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/main_form.h"
#include "tableaccess/inprocess_connection.h"
#include "ui/headless/headless_services.h"

namespace testing_support {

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

    ui::headless::HeadlessServices services;
    ui::Application application{services};
    std::unique_ptr<app::TfrmMain> form;
};

}  // namespace testing_support
