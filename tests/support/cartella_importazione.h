#pragma once
// A program folder of an import test (header only): its archives folder made, files written under
// its "file" folder, the command-line import run on it with what it printed kept in `uscita`, the
// shipped club-name table copied in, and the teams of a championship archive.
#include "core/archives/championship/sessione.h"
#include "core/archives/importazione/importazione.h"
#include "core/archives/importazione/tabella_club.h"
#include "core/programma/stato.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class CartellaImportazione : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        vm::programma::imposta_cartelle(dir.path());
        std::filesystem::create_directories(archivi());
    }
    std::filesystem::path programma() const { return std::filesystem::path(dir.path().toStdString()); }
    std::filesystem::path archivi() const { return vm::programma::stato().percorso_archivi.toStdString(); }
    std::filesystem::path scrivi(const std::string& nome, const std::string& testo) const {
        const std::filesystem::path p = programma() / "file" / nome;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << testo;
        return p;
    }
    int importa(const QStringList& argomenti) {
        uscita.clear();
        QTextStream out(&uscita), err(&uscita);
        return vm::archivi::importa_da_riga_comando(programma(), argomenti, out, err);
    }
    // The program folder's club-name table, as the build made it.
    void copia_tabella() const {
        std::filesystem::copy_file(std::filesystem::path(VELMAR_PROGRAM_DIR) / vm::archivi::nome_file_tabella_club,
                                   programma() / vm::archivi::nome_file_tabella_club);
    }
    // Every team of the championship archive `nome`, sorted.
    QStringList squadre(const QString& nome) const {
        vm::campionato::Sessione s;
        s.apri(archivi(), nome);
        QStringList out;
        for (int g = 1; g <= s.giornate(); ++g)
            if (const auto t = s.giornata(g))
                for (int k = 1; k <= 2 * s.partite(); ++k)
                    if (!t->squadre[k].isEmpty() && !out.contains(t->squadre[k])) out << t->squadre[k];
        out.sort();
        return out;
    }
    QTemporaryDir dir;
    QString uscita;
};
