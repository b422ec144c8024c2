#pragma once
// Per-driver figures of a grand prix to forecast, from the driver's earlier results.
//
// The drivers are those entered on the grand prix's date in its archive (a grand prix is its
// date: two races at the same circuit, a double-header, stay apart). For each, the earlier rows
// are his rows of the same archive dated strictly before it and, when the analysis starts from
// the previous season, every row of his in the previous season's archive of the same
// competition. Over those n rows:
//   classificato     = classified arrivals (present, neither 100 nor 200; 75 counts) x 100 / n
//   non_classificato = 100 - classificato
//   vincente         = mean points of the arrivals, places 1..6 earning 100, 50, 25, 15, 10 and 5 points
//   pole             = mean points of the starting positions, the same scale
// A driver with no earlier row gets -1 (non_classificato 101): the probability table shows "...".
// frequente: the driver has at least 80 % as many earlier rows this season as there were
// grands prix before this one (numero_gp - 1).
#include <QDate>
#include <QString>

#include <filesystem>
#include <vector>

namespace vm::gp {

inline constexpr float senza_dati = -1.0f;
inline constexpr float senza_dati_complemento = 101.0f;

// Points of a position (1..6: 100, 50, 25, 15, 10, 5; anything else 0).
int punti_posizione(int posizione);

// A grand prix marked for the forecast.
struct GranPremioScelto {
    QString archivio;   // f1####.mdb in the archives folder
    QDate data;
    QString circuito;
    int numero_gp = 0;  // its number in the season ("N. GP")
};

struct FigurePilota {
    QString serie;      // desc.serie of the archive
    QString gpn, circuito, pilota, team;  // the driver's row of this grand prix
    float classificato = senza_dati, non_classificato = senza_dati_complemento;
    float vincente = senza_dati, pole = senza_dati;
    QString archivio;
    bool frequente = false;
};

// The figures of every driver of the grand prix, in driver order (ascending, without case).
// `precedente`: add the previous season of the same competition (cerca_database_prec). An
// archive that cannot be opened gives no drivers; a previous season that cannot be read is left
// out. Never throws.
std::vector<FigurePilota> analisi_gp(const std::filesystem::path& cartella, const GranPremioScelto& gp,
                                     bool precedente);

// The archive listed in list3.dat whose competition is `nome`'s exactly and whose season is one
// less; empty when there is none (or `nome` cannot be read).
QString cerca_database_prec(const std::filesystem::path& cartella, const QString& nome);

// A figure as the probability table shows it: "##0.00", "..." for the no-data marks.
QString testo_figura(float figura);

} // namespace vm::gp
