// Every saver of a sequential-text file refuses a text the file's code page cannot carry: it
// reports the failure and leaves the file as it was, never a copy with "?" in the name's place.
#include "core/analysis/elenco_coppe.h"
#include "core/betting/sistema_calcio.h"
#include "core/companion/bookmaker.h"
#include "core/development/file_sviluppo.h"
#include "core/grandprix/sviluppo_gp_salvato.h"
#include "support/file_prova.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

const QString qarabag = QStringLiteral("Qarabağ Ağdam FK");

struct Salvataggio {
    const char* file;
    // Saves a file holding `testo` in the folder; false when the save failed.
    std::function<bool(const QString& cartella, const QString& testo)> salva;
};

TEST(TestiNonPortabili, EachSaverFailsAndKeepsTheFileAsItWas) {
    const auto p = [](const QString& cartella, const char* f) { return std::filesystem::path(QDir(cartella).filePath(f).toStdString()); };
    const std::vector<Salvataggio> casi{
        {"provascp.dat",
         [&](const QString& c, const QString& t) {
             vm::sviluppo::FileSviluppo f;
             f.partite = "1";
             f.righe[0].partita = t + "-Udinese";
             return vm::sviluppo::salva_file_sviluppo(p(c, "provascp.dat"), f);
         }},
        {"prova.dat",
         [&](const QString& c, const QString& t) {
             vm::scommessa::SistemaCalcio s;
             s.testo_scommesse = t;
             return vm::scommessa::salva_sistema_calcio(s, p(c, "prova.dat"));
         }},
        {"provascf.dat",
         [&](const QString& c, const QString& t) {
             vm::gp::SviluppoGpSalvato s;
             s.righe[0].pilota = t;
             return vm::gp::salva_sviluppo_gp(p(c, "provascf.dat"), s);
         }},
        {"cancel.dat",
         [&](const QString& c, const QString& t) {
             return vm::analisi::aggiungi_cancel(p(c, "cancel.dat"), "01/02/2026", t, "Chelsea");
         }},
        {"qorv.dat",
         [&](const QString& c, const QString& t) {
             vm::compagno::ElencoBookmaker e = vm::compagno::elenco_predefinito();
             e[0].nome = t;
             return vm::compagno::applica_elenco(c, e, false).tipo == vm::compagno::EsitoElenco::Salvato;
         }},
    };
    for (const Salvataggio& s : casi) {
        SCOPED_TRACE(s.file);
        QTemporaryDir d;
        const QString file = d.filePath(s.file);
        ASSERT_TRUE(s.salva(d.path(), "Qarabag Agdam FK"));  // the same save with a name the file carries
        const QByteArray prima = leggi(file);
        EXPECT_FALSE(s.salva(d.path(), qarabag));
        EXPECT_EQ(leggi(file), prima);
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{s.file});
    }
}

} // namespace
