#pragma once
// The record of a match row of a development: "#schedule#code#match#event type#event#series#odds#row",
// read with the same field operations as a bet record (es_dati_str).
#include <QString>

namespace vm::sviluppo {

struct RigaPartita {
    QString palinsesto;   // schedule number
    QString codice;       // match code
    QString partita;      // "A-B"
    QString tipo_evento;
    QString evento;
    QString serie;        // full series name
    QString quota;        // odds as shown
};

QString record_partita(const RigaPartita& r, int riga);

} // namespace vm::sviluppo
