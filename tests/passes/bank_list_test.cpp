/*
 * Tests the bank list the wizard loads from BANKY into `mtBanky` when it reaches the final page,
 * how a read fails, and the picker dialog that fills the code and name fields from that list.
 * BankListTest gives each test a folder with one agenda and can add a BANKY table whose columns
 * are wider than the list's, so that cutting shows. `BankList` walks the memory table and then
 * puts its cursor back, and `ReloadFromPageTwo` makes the wizard read the list again.
 * BankPickerTest drives the modal picker through `services.modalScripts`: a script queued with
 * `InPicker` runs when the next form is shown, so it must be queued before the pick button is
 * clicked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/banky/banky_form.h"
#include "component/engine/table.h"
#include "tests/passes/pass_fixture.h"

namespace {

using pass_testing::kAccounts;
using pass_testing::kFirms;
using pass_testing::Rows;
using text::Cz;

// Wider than the bank list's columns (50 and 4), so that the load has to cut.
const std::vector<engine::FieldDef> kBankFields = {{"Nazev", 'C', 60}, {"Kod", 'C', 6}};
// The last bank has no name, and "AB12" has letters, so the code match can be checked in both
// cases.
const Rows kBanks = {
    {"Komerční banka, a.s.", "0100"},
    {"Česká spořitelna, a.s.", "0800"},
    {"Raiffeisenbank a.s.", "5500"},
    {"Testovací banka", "AB12"},
    {"", "9999"},
};

class BankListTest : public pass_testing::PassTest {
  protected:
    void SetUp() override {
        PassTest::SetUp();
        // Every test gets one agenda, so the wizard can reach its final page.
        MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    }
    // With empty `banks`, BANKY exists but has no records.
    void AddBanks(const Rows& banks) const { folder.AddTable("BANKY", kBankFields, banks); }
    // The bank list as "Nazev|Kod", in order.
    std::vector<std::string> BankList() {
        std::vector<std::string> rows;
        data::MemTable& banks = form->mtBanky;
        // The cursor is put back, because the picker opens on the record left current and walking
        // the list must not move it.
        int current = banks.RecNo();
        for (banks.First(); !banks.Eof(); banks.Next()) {
            rows.push_back(text::ToUtf8(banks.GetString("Nazev") + "|" + banks.GetString("Kod")));
        }
        banks.SetRecNo(current);
        return rows;
    }
    // Back to page 2 and Next again: the bank list is read anew.
    void ReloadFromPageTwo() {
        form->btnPredchozi.Click();
        form->btnDalsi.Click();
    }
};

TEST_F(BankListTest, ReadsEveryBankInOrderCutToTheListsColumns) {
    // The long name is cut to the list's 50 characters and "080012" to the 4 of the code column,
    // as `expected` shows.
    AddBanks({{"Komerční banka, a.s.", "0100"},
              {"Banka se jménem delším, než kolik seznam bank pojme, a.s.", "080012"},
              {"Fio banka", "2010"}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    const std::vector<std::string> expected = {
        "Komerční banka, a.s.|0100",
        "Banka se jménem delším, než kolik seznam bank pojm|0800",
        "Fio banka|2010",
    };
    EXPECT_EQ(BankList(), expected);
    // After loading, the first bank is current.
    EXPECT_EQ(form->mtBanky.RecNo(), 0);
    ExpectNoTableOpen();

    // Read again, the list is replaced, not added to.
    ReloadFromPageTwo();
    EXPECT_EQ(BankList(), expected);
    // Reading again opens exactly PRISTUP and then BANKY, and shows no box.
    EXPECT_EQ(opened,
              (std::vector<std::filesystem::path>{TableFile("PRISTUP"), TableFile("BANKY")}));
    EXPECT_TRUE(services.messages.empty());
    ExpectNoTableOpen();
}

TEST_F(BankListTest, BankTableThatCannotBeReadLeavesTheListEmpty) {
    struct Case {
        const char* name;
        // Spoils BANKY; a lock it takes is kept in `lock`.
        std::function<void(engine::Table& lock)> spoil;
        std::vector<std::string> messages;
    } cases[] = {
        {"missing", [&](engine::Table&) { std::filesystem::remove(TableFile("BANKY")); }, {}},
        {"no records", [&](engine::Table&) { AddBanks({}); }, {}},
        {"locked",
         [&](engine::Table& lock) { ASSERT_EQ(lock.Open(folder.Native("BANKY")), 0); },
         {"Error OK: Nastala chyba při otevírání databáze " + TablePath("BANKY.DAT")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddBanks(kBanks);
        services.messages.clear();
        ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
        // Five banks before spoiling prove the list was full, so the later 0 shows it was emptied.
        ASSERT_EQ(form->mtBanky.RecordCount(), 5);
        engine::Table lock;
        c.spoil(lock);
        // One OK is queued for each box the case expects.
        services.messageAnswers.assign(c.messages.size(), ui::kAnswerOk);
        ReloadFromPageTwo();

        EXPECT_EQ(MessageLog(), c.messages);
        EXPECT_EQ(form->mtBanky.RecordCount(), 0);
        ExpectWindowUsable(true);
        EXPECT_EQ(form->lblStatus.Text(), Cz("Operaci spustíte tlačítkem [Dokončit]"));
        lock.Close();
        ExpectNoTableOpen();
    }
}

TEST_F(BankListTest, RaisedErrorWhileReadingKeepsPageTwo) {
    AddBanks(kBanks);
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    // Bytes that are no table make the read raise. The error goes to `errorReports` instead of a
    // message box, and the wizard stays on page 2 (index 1).
    folder.WriteFile("BANKY.DAT", "not a table");
    ReloadFromPageTwo();

    ASSERT_EQ(services.errorReports.size(), 1u);
    EXPECT_EQ(services.errorReports[0].title, Cz("Doplněk Vazuz A3"));
    EXPECT_EQ(services.errorReports[0].text,
              Cz("Soubor ") + TablePath("BANKY.DAT") +
                  Cz(" není platná tabulka: soubor je kratší než hlavička tabulky."));
    EXPECT_EQ(form->pgcMain.ActivePageIndex(), 1);
    EXPECT_EQ(form->mtBanky.RecordCount(), 0);
}

// The picker over the bank list, worked through the headless modal scripts.
class BankPickerTest : public BankListTest {
  protected:
    // nullopt: the data folder has no BANKY.DAT.
    void StartWithBanks(const std::optional<Rows>& banks) {
        // The code fields are emptied and the name set, so `Fields()` shows exactly which fields a
        // pick changes.
        if (banks) AddBanks(*banks);
        ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
        form->edtPuvodniKod.SetText("");
        form->edtNovyKod.SetText("");
        form->edtNovyNazev.SetText(Cz("Moje banka"));
    }
    // Queues what the user does in the next picker.
    void InPicker(std::function<void(app::TfrmBanky&)> act) {
        services.modalScripts.push_back([act = std::move(act)](ui::Form& shown) {
            // The script runs on whatever form is shown modally next; the ASSERT fails the test if
            // that is not the picker.
            auto* picker = dynamic_cast<app::TfrmBanky*>(&shown);
            ASSERT_NE(picker, nullptr) << shown.Name();
            act(*picker);
        });
    }
    // The row the next picker opens on, and whether its OK is enabled; the picker is cancelled.
    std::pair<int, bool> OpeningOf(ui::Button& pickButton) {
        // -2 stays only if the picker never showed.
        std::pair<int, bool> seen{-2, false};
        InPicker([&](app::TfrmBanky& picker) {
            seen = {picker.grBanky.source->CurrentRow(), picker.btnOK.Enabled()};
            picker.btnStorno.Click();
        });
        pickButton.Click();
        return seen;
    }
    std::vector<std::string> Fields() const {
        return {text::ToUtf8(form->edtPuvodniKod.Text()), text::ToUtf8(form->edtNovyKod.Text()),
                text::ToUtf8(form->edtNovyNazev.Text())};
    }
};

TEST_F(BankPickerTest, OpensOnTheBankOfTheTypedCode) {
    ASSERT_NO_FATAL_FAILURE(StartWithBanks(kBanks));
    // Consecutive cases land on different rows, so each one has to move the list.
    struct Case {
        const char* field;
        int row;
    } cases[] = {{"0800", 1}, {"ab12", 3}, {"0100", 0}, {"Ab12", 3}, {"08001", 1}, {"AB12x", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        form->edtPuvodniKod.SetText(c.field);
        EXPECT_EQ(OpeningOf(form->btnPuvodniKodVyber), std::make_pair(c.row, true));
        form->edtNovyKod.SetText(c.field);
        // The current record is moved off the expected row first, so a stale cursor cannot pass
        // the second check.
        form->mtBanky.SetRecNo(c.row == 0 ? 1 : 0);
        EXPECT_EQ(OpeningOf(form->btnNovyKodVyber), std::make_pair(c.row, true));
        EXPECT_EQ(Fields(), (std::vector<std::string>{c.field, c.field, "Moje banka"}));
    }
}

TEST_F(BankPickerTest, EmptyOrUnknownCodeOpensOnTheRecordLeftCurrent) {
    ASSERT_NO_FATAL_FAILURE(StartWithBanks(kBanks));
    EXPECT_EQ(OpeningOf(form->btnPuvodniKodVyber).first, 0) << "the load leaves the first bank";
    // A typed new code makes its bank current (row 2). The old-code picker then opens there too,
    // because both buttons share the current record, and an unknown code "7777" leaves it
    // unchanged.
    form->edtNovyKod.SetText("5500");
    EXPECT_EQ(OpeningOf(form->btnNovyKodVyber).first, 2);
    EXPECT_EQ(OpeningOf(form->btnPuvodniKodVyber).first, 2);
    form->edtPuvodniKod.SetText("7777");
    EXPECT_EQ(OpeningOf(form->btnPuvodniKodVyber).first, 2);
}

TEST_F(BankPickerTest, CancelChangesNoFieldButTheSelectionStays) {
    ASSERT_NO_FATAL_FAILURE(StartWithBanks(kBanks));
    form->edtPuvodniKod.SetText("0100");
    InPicker([](app::TfrmBanky& picker) {
        // Cancelling keeps the fields, but the row chosen in the picker stays current; the last
        // check sees row 3, chosen before the close box.
        picker.grBanky.SelectRow(2);
        picker.btnStorno.Click();
    });
    form->btnPuvodniKodVyber.Click();
    // Closed by the close box: no button set a result.
    InPicker([](app::TfrmBanky& picker) { picker.grBanky.SelectRow(3); });
    form->btnNovyKodVyber.Click();
    EXPECT_EQ(Fields(), (std::vector<std::string>{"0100", "", "Moje banka"}));
    EXPECT_EQ(OpeningOf(form->btnNovyKodVyber).first, 3);
}

TEST_F(BankPickerTest, OkOnTheOldCodeSetsOnlyTheOldCode) {
    ASSERT_NO_FATAL_FAILURE(StartWithBanks(kBanks));
    form->edtNovyKod.SetText("0300");
    InPicker([](app::TfrmBanky& picker) {
        // Picking for the old code fills only that field; the new code and the name keep what was
        // typed.
        EXPECT_EQ(picker.Text(), "Banky");
        picker.grBanky.SelectRow(1);
        picker.btnOK.Click();
    });
    form->btnPuvodniKodVyber.Click();
    EXPECT_EQ(Fields(), (std::vector<std::string>{"0800", "0300", "Moje banka"}));
}

TEST_F(BankPickerTest, OkOnTheNewCodeSetsCodeAndName) {
    ASSERT_NO_FATAL_FAILURE(StartWithBanks(kBanks));
    form->edtPuvodniKod.SetText("0100");
    InPicker([](app::TfrmBanky& picker) {
        picker.grBanky.SelectRow(1);
        picker.btnOK.Click();
    });
    form->btnNovyKodVyber.Click();
    EXPECT_EQ(Fields(), (std::vector<std::string>{"0100", "0800", "Česká spořitelna, a.s."}));
    // A bank without a name empties the name field.
    InPicker([](app::TfrmBanky& picker) {
        // Row 4 has an empty name, so picking it clears the name field.
        picker.grBanky.SelectRow(4);
        picker.btnOK.Click();
    });
    form->btnNovyKodVyber.Click();
    EXPECT_EQ(Fields(), (std::vector<std::string>{"0100", "9999", ""}));
}

TEST_F(BankPickerTest, DoubleClickPicksLikeOk) {
    ASSERT_NO_FATAL_FAILURE(StartWithBanks(kBanks));
    InPicker([](app::TfrmBanky& picker) {
        picker.grBanky.SelectRow(3);
        // A double click on a row fills code and name just as OK does.
        picker.grBanky.DblClick();
    });
    form->btnNovyKodVyber.Click();
    EXPECT_EQ(Fields(), (std::vector<std::string>{"", "AB12", "Testovací banka"}));
}

TEST_F(BankPickerTest, EmptyListOffersOnlyCancel) {
    ASSERT_NO_FATAL_FAILURE(StartWithBanks(std::nullopt));
    // A missing BANKY shows no box.
    EXPECT_TRUE(services.messages.empty());
    form->edtPuvodniKod.SetText("0100");
    for (ui::Button* pick : {&form->btnPuvodniKodVyber, &form->btnNovyKodVyber}) {
        SCOPED_TRACE(pick->Name());
        InPicker([](app::TfrmBanky& picker) {
            // With no rows, neither a double click nor OK sets a modal result; only Storno closes
            // the picker.
            EXPECT_FALSE(picker.btnOK.Enabled());
            picker.grBanky.DblClick();
            EXPECT_EQ(picker.ModalResult(), ui::kModalNone);
            picker.btnOK.Click();
            EXPECT_EQ(picker.ModalResult(), ui::kModalNone);
            picker.btnStorno.Click();
        });
        pick->Click();
        EXPECT_EQ(Fields(), (std::vector<std::string>{"0100", "", "Moje banka"}));
    }
}

}  // namespace
