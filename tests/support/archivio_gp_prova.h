#pragma once
// A new grand-prix archive for a test: "Formula 1", season 2008, named `nome` (the lowest free
// name when empty) in `cartella`, holding `righe` saved through a session. A refused row fails
// the test (the caller stops on HasFailure()). Returns the archive's name.
#include "core/archives/grandprix/archivio_gp.h"
#include "core/archives/grandprix/sessione.h"

#include <QList>
#include <gtest/gtest.h>

#include <filesystem>

inline QString archivio_gp_prova(const std::filesystem::path& cartella, const QList<vm::gp::RigaGp>& righe,
                                 const QString& nome = {}) {
    const QString creato = vm::gp::crea_archivio(cartella, "Formula 1", "2008", false, nome);
    vm::gp::Sessione s;
    s.apri(cartella, creato);
    for (vm::gp::RigaGp r : righe)
        EXPECT_EQ(s.salva_riga(r), vm::gp::Sessione::Esito::salvata) << r.pilota.toStdString();
    return creato;
}
