#pragma once
// State shared by the whole main program: folders and interface language.
#include <QString>

namespace vm::programma {

struct StatoProgramma {
    QString cartella_programma;   // the program folder, ending in '/'
    QString percorso_sistemi;     // <program>/sistemi/
    QString percorso_archivi;     // <program>/archivi/
    QString lingua = "italiano";          // "italiano" or "inglese"
    QString lingua_origine = "italiano";  // language of the texts being translated
    QString tipo_pronostici;      // "Alta", "Media" or empty
};

StatoProgramma& stato();

// Sets the program folder and, from it, percorso_sistemi and percorso_archivi.
void imposta_cartelle(const QString& cartellaProgramma);

} // namespace vm::programma
