/*
 * Translates between championship numbers, codes, labels and full names, and between cup names and
 * their short forms, then finds a season's archive in the list. The championship number ties the
 * tables together: it indexes both etichette and codici(), and scheda_campionato builds the full
 * record from it. Cup names go through the separate table coppe. Look-ups by text go through the
 * tables in order and take the first exact match.
 */
#include "core/analysis/nomi.h"

#include "core/archives/championship/codici.h"
#include "core/archives/championship/elenco.h"
#include "core/archives/liste.h"

#include <array>

namespace vm::analisi {

namespace {

// Series labels in the chooser's order.
constexpr std::array<const char*, numero_campionati> etichette{
    "Ita - A",    "Ita - B",    "Ita - C-A",  "Ita - C-B",   "Ita - C-C",  "Jap - J.L.", "Chn - S.L.",
    "Fra - Cham", "Fra - II D", "Ger - B. 1", "Ger - B. 2",  "Eng - P.L.", "Eng - Cham", "Eng - D.1",
    "Eng - D.2",  "Esp - Liga", "Esp - II D", "Por - Liga",  "Bel - J.L.", "Nor - Tipp", "Nor - Adec",
    "Swe - All.", "Swe - Sup.", "Gre - N.L.", "Tur - S.L.",  "Tur - I.L.", "Hol - Her.", "Hol - II T",
    "Aut - Max",  "Aut - Erst", "Den - S.L.", "Fin - Veik.", "Rom - Liga I", "Rus - P.L.", "Swi - S.L.",
    "Cze - G.L.", "Cro - 1.NHL", "Cip - 1 D.", "Pol - Ekst.", "Sco - I.L.", "Arg - 1 D.", "Bra - A",
    "Mes - 1 D.", "Irl - A.L.", "Gal - I.L."};

// Labels longer than ten characters that the date and results look-ups also accept cut.
struct EtichettaCorta {
    const char* etichetta;
    int numero;
};
// Each number is a position in etichette, counted from 0 (32 is "Rom - Liga I"), so reordering the
// labels means renumbering here.
constexpr std::array<EtichettaCorta, 3> etichette_corte{{{"Rom - Liga", 32}, {"Cro - 1.NH", 36}, {"Pol - Ekst", 38}}};

struct Coppa {
    const char* breve;
    const char* completo;
    bool fisso;  // a fixed abbreviation; otherwise the first ten characters of the full name
};
// "Coppa Italia" needs its fixed form: cut to ten characters it would give "Coppa Ital", the short
// name of "Coppa Italia Lega Pro". The space ending "World Cup " is its tenth character and must
// stay, as the comparisons do not trim.
constexpr std::array<Coppa, 9> coppe{{
    {"C. Uefa", "Coppa Uefa", true},
    {"Champ. L.", "Uefa Champions League", true},
    {"C. Italia", "Coppa Italia", true},
    {"Intertoto", "UEFA Intertoto", true},
    {"Coppa Ital", "Coppa Italia Lega Pro", false},
    {"Amichevoli", "Amichevoli e Mondiali", false},
    {"Europa Lea", "Europa League", false},
    {"World Cup ", "World Cup Qualification", false},
    {"Euro Quali", "Euro Qualification", false},
}};

// The codes in the chooser's order, taken from the code table through OttieniIDCamp so that
// both numberings stay one.
const std::array<QString, numero_campionati>& codici() {
    // Built once, on the first call. The index is used unchecked, so OttieniIDCamp must give 0 to
    // 44 for every code in the table.
    static const auto tabella = [] {
        std::array<QString, numero_campionati> t;
        for (const auto& c : campionato::codici_campionato()) {
            const QString codice = QString::fromLatin1(c.codice);
            t[archivi::OttieniIDCamp(codice)] = codice;
        }
        return t;
    }();
    return tabella;
}

} // namespace

std::optional<Campionato> scheda_campionato(int numero) {
    // This test guards the indexing of both codici() and etichette.
    if (numero < 0 || numero >= numero_campionati) return std::nullopt;
    const QString& codice = codici()[numero];
    return Campionato{numero, codice, QString::fromLatin1(etichette[numero]), campionato::sigla_nazione(codice)};
}

QString serie_abbr(int numero) {
    const auto c = scheda_campionato(numero);
    return c ? c->etichetta : QString();
}

std::optional<Campionato> campionato_da_etichetta(const QString& etichetta) {
    for (int n = 0; n < numero_campionati; ++n)
        if (etichetta == QLatin1String(etichette[n])) return scheda_campionato(n);
    for (const auto& e : etichette_corte)
        if (etichetta == QLatin1String(e.etichetta)) return scheda_campionato(e.numero);
    return std::nullopt;
}

QString OttieniSerieCompleta(const QString& serie) {
    // The cut labels are not tried here: "Rom - Liga" falls through to the cup names and gives the
    // empty text.
    for (int n = 0; n < numero_campionati; ++n)
        if (serie == QLatin1String(etichette[n])) return scheda_campionato(n)->nome_completo;
    return competizione_da_abbreviazione(serie);
}

QString abbrevia_competizione(const QString& nome, bool) {
    for (const auto& c : coppe)
        if (c.fisso && nome == QLatin1String(c.completo)) return QString::fromLatin1(c.breve);
    // "Europa League" becomes "Europa Lea", which coppe leads back to the full name; a name of ten
    // characters or fewer stays whole.
    return nome.left(10);
}

QString competizione_da_abbreviazione(const QString& breve) {
    for (const auto& c : coppe)
        if (breve == QLatin1String(c.breve)) return QString::fromLatin1(c.completo);
    return {};
}

bool etichetta_coppa(const QString& etichetta) {
    // "Uefa Champ" is the plain ten-character cut of "Uefa Champions League", whose entry in coppe
    // is "Champ. L.", so it has to be tested apart.
    return etichetta == QLatin1String("Uefa Champ") || !competizione_da_abbreviazione(etichetta).isEmpty();
}

int valore_iniziale(const QString& testo) {
    int n = 0, cifre = 0;
    for (QChar c : testo) {
        // Digits after the ninth are dropped: "1234567890" gives 123456789.
        if (c < '0' || c > '9' || cifre == 9) break;  // nine digits keep it within an int
        n = n * 10 + (c.unicode() - '0');
        ++cifre;
    }
    return n;
}

// The cut matters when no separator follows the year: "20112012" gives 2011, not 20112012.
int anno_stagione(const QString& stagione) { return valore_iniziale(stagione.left(4)); }

std::optional<ArchivioTrovato> trova_nome_campionato(const std::filesystem::path& list_dat, int numero,
                                                     Stagione stagione, const QString& ultima_stagione) {
    const auto c = scheda_campionato(numero);
    if (!c || ultima_stagione.isEmpty()) return std::nullopt;  // no archive of the championship
    // For "2011/2012" this is 2010.
    const int precedente = valore_iniziale(ultima_stagione) - 1;
    for (const auto& riga : campionato::leggi_elenco(list_dat)) {
        if (riga.serie != c->codice) continue;
        // The current season must match as a whole text, the previous one by leading number alone,
        // so both "2010/2011" and "2010" fit 2010. The first fitting line in list order wins.
        const bool adatta = stagione == Stagione::in_corso ? riga.stagione == ultima_stagione
                                                           : valore_iniziale(riga.stagione) == precedente;
        if (adatta) return ArchivioTrovato{riga.file, riga.numero_squadre()};
    }
    return std::nullopt;
}

} // namespace vm::analisi
