#include "core/analysis/ricerca.h"

#include "core/analysis/contatori.h"
#include "core/analysis/giornata.h"
#include "core/analysis/ricerca_coppe.h"
#include "core/analysis/valori.h"
#include "core/archives/championship/archivio.h"
#include "core/archives/championship/classifica.h"
#include "core/archives/championship/elenco.h"
#include "core/db/database.h"
#include "core/translation/traduci.h"

#include <algorithm>
#include <optional>

namespace vm::analisi {

namespace fs = std::filesystem;

QString EsitoRicerca::riepilogo_errori() const {
    QStringList righe;
    for (const auto& e : errori)
        righe << (e.dettaglio.isEmpty() ? lingua::traduci(e.testo) : lingua::traduci(e.testo) + ": " + e.dettaglio);
    return righe.join('\n');
}

namespace {

// Thrown from the progress of a walk when the caller cancels; not a std::exception, so that no
// reader of an archive takes it for a read failure.
struct Annullata {};

// The matches under examination of one season archive, in calendario order.
struct Elenco {
    bool giornata_trovata = false;
    QList<PartitaAnalizzata> partite;
};

// A listed slot: both teams present (a slot without teams holds no match).
std::optional<PartitaAnalizzata> slot_elencato(const db::Row& riga, int m) {
    using namespace campionato;
    if (col_primo_fuori(m) >= riga.size()) return std::nullopt;
    const auto testo = [&](int c) { return testo_campo(riga[c]); };
    PartitaAnalizzata p;
    p.casa = testo(col_casa(m));
    p.fuori = testo(col_fuori(m));
    if (p.casa.trimmed().isEmpty() || p.fuori.trimmed().isEmpty()) return std::nullopt;
    p.gol_casa = gol(testo(col_finale_casa(m)));
    p.gol_fuori = gol(testo(col_finale_fuori(m)));
    p.gol_casa_pt = gol(testo(col_primo_casa(m)));
    p.gol_fuori_pt = gol(testo(col_primo_fuori(m)));
    return p;
}

int numero_giornata(const db::Row& riga) {
    bool ok = false;
    const int n = riga.size() > 1 ? riga[1].toString().trimmed().toInt(&ok) : 0;
    return ok ? n : 0;
}

// The slots of match day `giornata` (the first calendario row of that number), or, with a valid
// `dal`, every slot dated from `dal` to `giorni` days after it, row by row.
Elenco elenca_partite(const fs::path& archivio, int slot, int giornata, QDate dal, int giorni) {
    Elenco e;
    auto db = db::Database::open(archivio, /*readOnly=*/true);
    const QStringList campi = db.fieldNames(QStringLiteral("calendario"));
    const QDate al = dal.isValid() ? dal.addDays(std::clamp(giorni, 0, 6)) : QDate();
    for (const auto& riga : db.select(QStringLiteral("SELECT * FROM \"calendario\" ORDER BY rowid"))) {
        const int numero = numero_giornata(riga);
        if (!dal.isValid() && numero != giornata) continue;
        e.giornata_trovata = true;
        for (int m = 1; m <= slot; ++m) {
            if (dal.isValid()) {
                const int c = int(campi.indexOf(campionato::nome_d(m)));
                const QDate d = c < 0 || c >= riga.size() ? QDate() : data_campo(riga[c]);
                if (!d.isValid() || d < dal || d > al) continue;
            }
            if (auto p = slot_elencato(riga, m)) {
                p->giornata = numero;
                e.partite << *p;
            }
        }
        if (!dal.isValid()) break;
    }
    return e;
}

// Hands over another source's matches and keeps them, so that the goal table takes exactly the
// matches the counters took.
class SorgenteRegistrata : public SorgentePartite {
public:
    SorgenteRegistrata(SorgentePartite& origine, bool totale_reale) : origine_(origine), totale_reale_(totale_reale) {}
    QList<PartitaPassata> partite() override { return lette = origine_.partite(); }
    int totale_avanzamento(const QList<PartitaPassata>& p) const override {
        return totale_reale_ ? int(p.size()) : origine_.totale_avanzamento(p);
    }
    QList<PartitaPassata> lette;

private:
    SorgentePartite& origine_;
    bool totale_reale_;
};

void aggiungi_a_tabella_gol(TabellaGol& tabella, const QList<PartitaPassata>& partite) {
    for (const auto& p : partite) {
        const auto gh = campionato::gol(p.gol_casa), ga = campionato::gol(p.gol_fuori);
        if (gh && ga) tabella.append({p.casa, p.fuori, *gh, *ga});
    }
}

class Ricerca {
public:
    Ricerca(const fs::path& cartella, const SceltaAnalisi& scelta, const ControlloRicerca& controllo)
        : cartella_(cartella), scelta_(scelta), controllo_(controllo), handicap_(handicap_contatori(cartella)) {
        for (const auto& c : scelta_.campionati) passate_totali_ += c.spuntato ? int(scelta_.ordinali().size()) : 0;
    }

    EsitoRicerca esegui() {
        if (scelta_.stagione_a < scelta_.stagione_da) {
            esito_.stato = EsitoRicerca::intervallo_non_valido;
            esito_.errori << ErroreRicerca{QString::fromUtf8(testo_intervallo_non_valido), {}};
            return esito_;
        }
        if (scelta_.per_data && !scelta_.data.isValid()) {
            esito_.errori << ErroreRicerca{lingua::da_tradurre("Data di analisi non valida"), {}};
            return esito_;
        }
        if (controllo_.fase) controllo_.fase(FaseRicerca::archivi);
        try {
            for (int k = 0; k < numero_campionati; ++k)
                if (scelta_.campionati[k].spuntato) campionato(k);
        } catch (const Annullata&) {
            esito_ = {};
            esito_.stato = EsitoRicerca::annullata;
            return esito_;
        }
        if (scelta_.coppe) cerca_coppe_scelte(cartella_, scelta_.stagione_coppe, scelta_.partite_coppa, esito_);
        filtra_partite(esito_.partite, scelta_.solo_senza_risultato, scelta_.solo_con_risultato);
        return esito_;
    }

private:
    void errore(const char* testo, const QString& dettaglio) { esito_.errori << ErroreRicerca{testo, dettaglio}; }

    void avanza(int fatte, int totale) {
        if (controllo_.annulla && controllo_.annulla->load()) throw Annullata{};
        if (!controllo_.avanzamento) return;
        const int parte = totale > 0 ? std::clamp(fatte * 1000 / totale, 0, 1000) : 0;
        controllo_.avanzamento(passate_fatte_ * 1000 + parte, std::max(1, passate_totali_) * 1000, descrizione_);
    }

    // Every pass of championship k; its matches join the result when its first pass listed them.
    void campionato(int k) {
        const SceltaCampionato& c = scelta_.campionati[k];
        serie_ = serie_abbr(k);
        descrizione_ = scheda_campionato(k)->nome_completo;
        QList<PartitaAnalizzata> elencate;
        Contatori contatori;
        TabellaGol tabella_gol;
        const QList<int> ordinali = scelta_.ordinali();
        const int prima_passata = passate_fatte_;
        for (int i = 0; i < ordinali.size(); ++i, passate_fatte_ = prima_passata + i) {
            avanza(0, 1);
            const bool prima = i == 0;
            const Stagione stagione = ordinali[i] == 1 ? Stagione::in_corso : Stagione::precedente;
            const QString quale = stagione == Stagione::in_corso ? QStringLiteral("In Corso") : QStringLiteral("Precedente");

            std::optional<ArchivioTrovato> trovato;
            try {
                trovato = trova_nome_campionato(cartella_ / campionato::nome_list_dat, k, stagione, c.ultima_stagione);
            } catch (const std::exception& e) {
                errore(lingua::da_tradurre("Elenco degli archivi illeggibile"), QString::fromLocal8Bit(e.what()));
                break;
            }
            const fs::path archivio = trovato ? percorso_campionato(cartella_, trovato->file) : fs::path();
            std::error_code ec;
            if (archivio.empty() || !fs::exists(archivio, ec)) {
                errore(prima ? lingua::da_tradurre("Archivio della stagione non trovato: campionato non analizzato")
                             : lingua::da_tradurre("Archivio della stagione precedente non trovato: stagione non analizzata"),
                       serie_ + " (" + quale + ")");
                if (prima) break;
                continue;
            }
            const QString file = trovato->file;
            const int squadre = std::clamp(trovato->squadre, 0, massima_giornata);

            if (prima) {
                Elenco e;
                try {
                    e = elenca_partite(archivio, squadre / 2, c.giornata, scelta_.per_data ? scelta_.data : QDate(),
                                       scelta_.giorni);
                } catch (const std::exception&) {
                    errore(lingua::da_tradurre("Archivio non leggibile: campionato non analizzato"), serie_ + " (" + file + ")");
                    break;
                }
                if (!e.giornata_trovata) {
                    errore(lingua::da_tradurre("Giornata non presente nell'archivio"),
                           serie_ + " (" + QString::number(c.giornata) + ")");
                    break;
                }
                for (auto& p : e.partite) {
                    p.campionato = k;
                    p.serie = serie_;
                    p.archivio = file;
                    if (!scelta_.per_data) p.giornata = c.giornata;
                    contatori.aggiungi_squadra(p.casa, 1);
                    contatori.aggiungi_squadra(p.fuori, 2);
                }
                elencate = e.partite;
            }

            ParametriCampionato p;
            p.ordinale = prima ? 1 : 2;
            // By date the analysis date bounds the walk, not a match day.
            p.giornata = scelta_.per_data ? massima_giornata : c.giornata;
            p.squadre = p.num_squadre_giornata = squadre;
            p.data_analisi = scelta_.per_data ? scelta_.data : QDate();
            p.partita_in_esame = scelta_.partita_in_esame;
            p.seconda_passata = !prima;
            for (const auto& m : elencate) p.coppie.append({m.casa, m.fuori});
            SorgenteCampionato stagione_archivio(archivio, p);
            SorgenteRegistrata registrata(stagione_archivio, scelta_.per_data);
            if (!contatori.percorri(registrata, handicap_, [this](int f, int t) { avanza(f, t); })) {
                errore(lingua::da_tradurre("Archivio non leggibile: stagione non analizzata"), serie_ + " (" + file + ")");
                continue;
            }
            aggiungi_a_tabella_gol(tabella_gol, registrata.lette);
        }

        passate_fatte_ = prima_passata + int(ordinali.size());
        for (auto& m : elencate) {
            DatiPartita d;
            d.casa = m.casa;
            d.fuori = m.fuori;
            d.frequenze_casa = frequenze_squadra(contatori.record(m.casa, 1), 1, !scelta_.per_data);
            d.frequenze_fuori = frequenze_squadra(contatori.record(m.fuori, 2), 2, !scelta_.per_data);
            d.primo_tempo_disponibile = contatori.primo_tempo_disponibile();
            d.per_data = scelta_.per_data;
            d.partita_in_esame = scelta_.partita_in_esame;
            m.percentuali = percentuali_partita(d, tabella_gol);
            esito_.partite << m;
        }
    }

    fs::path cartella_;
    const SceltaAnalisi& scelta_;
    const ControlloRicerca& controllo_;
    scommessa::Handicap handicap_;
    EsitoRicerca esito_;
    QString serie_, descrizione_;
    int passate_totali_ = 0, passate_fatte_ = 0;
};

} // namespace

TestiFase testi_fase(FaseRicerca fase) {
    TestiFase t;
    switch (fase) {
    case FaseRicerca::archivi:
        t.titolo = QString::fromUtf8(lingua::da_tradurre("Acquisizione Dati"));
        t.messaggio = QString::fromUtf8(lingua::da_tradurre("Analisi archivi in corso ..."));
        t.barra_vuota = true;
        break;
    case FaseRicerca::database:
        t.pannello = QString::fromUtf8(lingua::da_tradurre("Creazione Database Scommesse"));
        t.messaggio = QString();
        t.barra_vuota = t.barra_grande_vuota = true;
        break;
    case FaseRicerca::verifica:
        t.titolo = QString::fromUtf8(lingua::da_tradurre("Verifica Campionati"));
        t.messaggio = QString::fromUtf8(lingua::da_tradurre("Elaborazione dati in corso..."));
        t.barra_vuota = true;
        break;
    }
    return t;
}

EsitoRicerca cerca_campionati(const fs::path& cartella_archivi, const SceltaAnalisi& scelta,
                              const ControlloRicerca& controllo) {
    return Ricerca(cartella_archivi, scelta, controllo).esegui();
}

EsitoRicerca ricerca_statistica(const fs::path& cartella_archivi, const SceltaAnalisi& scelta, TabellaSistema& tabella,
                                const fs::path& file_tmp, const ControlloRicerca& controllo) {
    EsitoRicerca esito = cerca_campionati(cartella_archivi, scelta, controllo);
    if (esito.stato != EsitoRicerca::completata) return esito;
    if (controllo.fase) controllo.fase(FaseRicerca::database);
    try {
        tabella.scrivi(file_tmp, esito.partite, [&] {
            if (controllo.fase) controllo.fase(FaseRicerca::verifica);
        });
    } catch (const std::exception& e) {
        tabella.chiudi();
        esito.errori << ErroreRicerca{lingua::da_tradurre("Impossibile scrivere il database della ricerca"),
                                      QString::fromLocal8Bit(e.what())};
    }
    return esito;
}

} // namespace vm::analisi
