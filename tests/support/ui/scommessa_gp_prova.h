#pragma once
// The grand-prix betting window as the user reaches it, for its window tests: a season archive
// of three drivers (grands prix 1 and 2 run, 3 on `data_gp3` not yet), the main program entered,
// the proposal of the first archive confirmed; odds and codes typed as the user types them.
// Main-program tests only.
#include "support/archivio_gp_prova.h"
#include "support/ui/programma.h"
#include "support/ui/programma_principale.h"
#include "core/archives/liste.h"
#include "ui/grandprix/Form_f1e.h"
#include "ui/grandprix/Form_f1g.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

class ScommessaGpDiProva : public ProgrammaDiProva {
protected:
    void TearDown() override {
        namespace f = vm::ui::shell::finestre;
        for (auto id : {f::Form_f1g::id, f::Form_f1e::id}) vm::ui::Registry::instance().unload(id);
        smaltisci();
        ProgrammaDiProva::TearDown();
    }
    std::filesystem::path archivi() const { return std::filesystem::path(dir.filePath("archivi").toStdString()); }
    // The season's archive; its name.
    QString stagione() {
        QList<vm::gp::RigaGp> righe;
        for (int g = 0; g < 3; ++g)
            for (int p = 0; p < 3; ++p) {
                const bool corsa = g < 2;
                righe.append({0, QString::number(g + 1), data_gp3.addDays(14 * (g - 2)), QStringLiteral("Circuito %1").arg(g + 1),
                              QStringLiteral("Pilota %1").arg(p + 1), QStringLiteral("Team %1").arg(p),
                              corsa ? QString::number(p + 1) : QStringLiteral("200"),
                              corsa ? QString::number(3 - p) : QStringLiteral("200")});
            }
        return archivio_gp_prova(archivi(), righe);
    }
    // Null when the program or the window did not get that far.
    vm::ui::gp::Form_f1g* analizza(const char* lingua) {
        namespace f = vm::ui::shell::finestre;
        if (!entra_nel_programma(dir, lingua)) return nullptr;
        QAction* voce = vm::ui::shell::principale()->voce("mnuscformula1");
        if (!voce || !voce->isEnabled()) return nullptr;
        voce->trigger();
        auto* e = vm::ui::Registry::instance().find<vm::ui::gp::Form_f1e>(f::Form_f1e::id);
        if (!e || e->ListView1->topLevelItemCount() < 1) return nullptr;
        QTreeWidgetItem* it = e->ListView1->topLevelItem(0);
        e->ListView1->setCurrentItem(it);
        QTest::mouseClick(e->ListView1->viewport(), Qt::LeftButton, {}, e->ListView1->visualItemRect(it).center());
        QTest::mouseClick(e->cmdconferma, Qt::LeftButton);
        auto* g = vm::ui::Registry::instance().find<vm::ui::gp::Form_f1g>(f::Form_f1g::id);
        return g && g->isVisible() ? g : nullptr;
    }
    // Every window closed and the season's archive made anew (its name in `nome_archivio`), then the
    // betting window on it in `lingua`; null when it did not get that far.
    vm::ui::gp::Form_f1g* di_nuovo(const char* lingua) {
        namespace f = vm::ui::shell::finestre;
        for (auto id : {f::Form_f1g::id, f::Form_f1e::id}) vm::ui::Registry::instance().unload(id);
        smaltisci();
        QFile::remove(dir.filePath("archivi/f10001.mdb"));
        nome_archivio = stagione();
        return vm::archivi::aggiorna_lista_gp() ? analizza(lingua) : nullptr;
    }
    // Odds and code of one event of the driver on screen row `riga`, as the user types them.
    static void punta(vm::ui::gp::Form_f1g* g, int riga, int colonna, const QString& quota, const QString& codice) {
        g->premi_cella(riga, colonna);
        ASSERT_TRUE(g->picquote2->isVisible());
        g->cmbevento2->setCurrentText(codice);
        g->cmbquota2->setCurrentText(quota);
        QTest::mouseClick(g->Command1, Qt::LeftButton);
    }
    // The screen row (from 1) of a driver; -1 when he is not shown.
    static int riga_di(vm::ui::gp::Form_f1g* g, const QString& pilota) {
        for (std::size_t i = 0; i < g->righe().size(); ++i)
            if (g->tabella()[std::size_t(g->righe()[i])].pilota == pilota) return int(i) + 1;
        return -1;
    }
    const QDate data_gp3{2008, 4, 13};
    QString nome_archivio;
};
