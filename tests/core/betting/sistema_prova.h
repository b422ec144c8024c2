#pragma once
// A small system table made through the database layer, as the statistics search leaves it:
// `partite` matches, order numbers 1..n, no pick. Matches 2 and 5 share their team names.
#include "core/analysis/tabella_sistema.h"
#include "core/betting/selezioni.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vm::scommessa::prova {

class SistemaProva {
public:
    explicit SistemaProva(int partite = 22) {
        QList<analisi::PartitaAnalizzata> v;
        for (int i = 1; i <= partite; ++i) {
            analisi::PartitaAnalizzata p;
            p.casa = (i == 2 || i == 5) ? QStringLiteral("Roma") : QStringLiteral("Casa%1").arg(i);
            p.fuori = (i == 2 || i == 5) ? QStringLiteral("Lazio") : QStringLiteral("Fuori%1").arg(i);
            v << p;
        }
        tabella_.scrivi(std::filesystem::path(QFile::encodeName(dir_.path()).toStdString()) / "tmp.mdb", v);
    }
    db::Database& db() { return tabella_.database(); }
    Selezioni selezioni() { return Selezioni(db()); }
    // Picks events `eventi` on match `ordine` at odds "2,00".
    void scegli(int ordine, std::initializer_list<int> eventi, const QString& quota = QStringLiteral("2,00")) {
        Selezioni s(db());
        for (int e : eventi) ASSERT_EQ(s.conferma(ordine, e, quota, QStringLiteral("------"), {}), EsitoConferma::scritta);
    }

private:
    QTemporaryDir dir_;
    analisi::TabellaSistema tabella_;
};

} // namespace vm::scommessa::prova
