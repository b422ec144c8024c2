#include "core/companion/bookmaker.h"

#include "core/companion/quote.h"
#include "core/companion/righe_testo.h"
#include "core/files/blocco_file.h"
#include "core/files/file_sicuri.h"
#include "core/files/lettura_limitata.h"
#include "core/files/scrittura_tenuta.h"
#include "core/programma/nella_cartella.h"
#include "core/text/seqtext.h"

// Bounds the flags read as numbers.
#include "core/text/numeri_letti.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vm::compagno {

QString nome_predefinito(int b) { return QStringLiteral("Bookmaker %1").arg(b + 1); }

QString nome_mostrato(const ElencoBookmaker& elenco, int b) {
    return elenco[b].nome.isEmpty() ? nome_predefinito(b) : elenco[b].nome;
}

ElencoBookmaker elenco_predefinito() {
    ElencoBookmaker e;
    for (int b = 0; b < numero_bookmaker; ++b) e[b] = {nome_predefinito(b), 1};
    return e;
}

QByteArray scrivi_elenco_bookmaker(const ElencoBookmaker& elenco, bool* completo) {
    seq::Writer w;
    for (int b = 0; b < numero_bookmaker; ++b) w.text(nome_mostrato(elenco, b)).integer(elenco[b].visibile).endLine();
    if (completo) *completo = w.complete();
    return w.bytes();
}

namespace {

// The queued writes of the bookmaker list and of the percentages: their readers and writers wait
// for these, not for the other files' writes (a folder's first language file among them).
file::ScritturaTenuta& in_coda() {
    static file::ScritturaTenuta c;
    return c;
}

// A flag as the two programs write it: 1, 0, "1", #TRUE#.
int flag(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const int n = v.toString().trimmed().toInt(&ok);
        if (!ok) throw seq::DamagedFile("not a flag");
        return n;
    }
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
    if (!v.isValid()) throw seq::DamagedFile("no flag");
    const auto n = fmt::intero_entro(std::round(v.toDouble()), std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!n) throw seq::DamagedFile("a flag beyond a whole number");
    return *n;
}

QString avviso_righe(int lette) {
    return QStringLiteral("%1 of %2 lines could be read").arg(lette).arg(numero_bookmaker);
}

// The bytes of a writer that could not carry one of its texts are never written: that is a failed
// save like any other.
bool salva(const QString& file, const QByteArray& dati, bool completo) {
    return completo && file::scrivi_sicuro(file.toStdString(), dati);
}

// qorv.dat's bytes under its lock (the other program reads it and writes it back): false, the old
// file as it was, when the lock is not taken within `attesa` or the write fails.
bool salva_bloccato(const QString& file, const QByteArray& dati, bool completo, std::chrono::milliseconds attesa) {
    return file::modifica_bloccata(file.toStdString(), [&] { return salva(file, dati, completo); }, attesa);
}

bool salva_elenco(const QString& file, const ElencoBookmaker& elenco) {
    bool completo = false;
    const QByteArray dati = scrivi_elenco_bookmaker(elenco, &completo);
    return salva(file, dati, completo);
}

// The bytes made here, as the percentages stand now; only the disk's part waits, in the queue.
QFuture<bool> accoda_percentuali(const QString& file, const QStringList& nomi, const Percentuali& percentuali) {
    bool completo = false;
    QByteArray dati = scrivi_percentuali(nomi, percentuali, &completo);
    return in_coda().accoda([file, dati = std::move(dati), completo] { return salva(file, dati, completo); });
}

} // namespace

Bookmaker bookmaker_da_valori(const QString& nome, const QVariant& valore) {
    // A name the writer could not put back as it is would change at the next save.
    if (!testo_conservabile(nome)) throw seq::DamagedFile("a name holding a double quote or a control character");
    return {nome, flag(valore)};
}

Bookmaker leggi_riga_bookmaker(const QByteArray& linea) {
    seq::Reader in(linea);
    const QString nome = in.text();
    const Bookmaker b = bookmaker_da_valori(nome, in.value());
    if (!in.atEnd()) throw seq::DamagedFile("more than a name and a flag");
    return b;
}

LetturaElenco leggi_elenco_bookmaker(const QByteArray& dati) {
    LetturaElenco r{elenco_predefinito(), {}};
    const QList<QByteArray> linee = righe_di(dati);
    int lette = 0;
    for (; lette < numero_bookmaker && lette < linee.size(); ++lette) {
        try {
            const Bookmaker b = leggi_riga_bookmaker(linee[lette]);
            r.elenco[lette] = {b.nome.isEmpty() ? nome_predefinito(lette) : b.nome, b.visibile};
        } catch (const seq::DamagedFile&) {
            break;
        }
    }
    if (lette < numero_bookmaker) r.avviso = avviso_righe(lette);
    return r;
}

std::optional<std::pair<int, int>> nome_ripetuto(const ElencoBookmaker& elenco) {
    for (int i = 0; i < numero_bookmaker - 1; ++i)
        for (int j = i + 1; j < numero_bookmaker; ++j)
            if (!elenco[j].nome.isEmpty() && elenco[i].nome.toLower() == elenco[j].nome.toLower()) return std::pair{i, j};
    return std::nullopt;
}

std::optional<int> nome_non_valido(const ElencoBookmaker& elenco) {
    for (int b = 0; b < numero_bookmaker; ++b)
        if (!testo_conservabile(elenco[b].nome)) return b;
    return std::nullopt;
}

QString file_elenco(const QString& cartella_programma) { return programma::nella_cartella(cartella_programma, "qorv.dat"); }
QString file_percentuali(const QString& cartella_programma) { return programma::nella_cartella(cartella_programma, "qorv%.dat"); }

namespace {
// qorv.dat with the defaults, under the file's lock, unless it was put in place meanwhile (the
// main program's list is kept; `scritto` tells the two apart). false when it is not there after
// all: the lock was not taken or the write failed.
bool crea_elenco(const QString& f, bool* scritto = nullptr) {
    bool fatto = false;
    const bool ok = file::modifica_bloccata(f.toStdString(), [&] {
        fatto = !QFile::exists(f);
        return !fatto || salva_elenco(f, elenco_predefinito());
    });
    if (scritto) *scritto = ok && fatto;
    return ok;
}
} // namespace

CaricamentoElenco carica_elenco(const QString& cartella_programma, CreazioneElenco creazione) {
    in_coda().attendi();
    const QString f = file_elenco(cartella_programma);
    CaricamentoElenco c;
    c.elenco = elenco_predefinito();
    if (!QFile::exists(f)) {
        if (creazione == CreazioneElenco::in_coda) {
            c.creato = true;
            c.creazione = in_coda().accoda([f] { return crea_elenco(f); });
            return c;
        }
        bool scritto = false;
        c.non_creato = !crea_elenco(f, &scritto);
        c.creato = scritto;
        if (c.non_creato || c.creato) return c;
    }
    const file::FileLetto letto = file::leggi_limitato(f, limite_file_bookmaker);
    if (!letto.ok()) {
        c.avviso = file::perche_non_letto(letto, limite_file_bookmaker);
        return c;
    }
    LetturaElenco l = leggi_elenco_bookmaker(letto.dati);
    c.elenco = l.elenco;
    c.avviso = l.avviso;
    return c;
}

EsitoElenco verifica_elenco(const ElencoBookmaker& elenco, bool controlla_doppi) {
    if (const auto b = nome_non_valido(elenco)) return {EsitoElenco::NomeNonValido, *b, -1};
    if (controlla_doppi)
        if (const auto p = nome_ripetuto(elenco)) return {EsitoElenco::NomeRipetuto, p->first, p->second};
    return {};
}

EsitoElenco applica_elenco(const QString& cartella_programma, const ElencoBookmaker& elenco, bool controlla_doppi,
                           std::chrono::milliseconds attesa) {
    if (const EsitoElenco v = verifica_elenco(elenco, controlla_doppi); v.tipo != EsitoElenco::Salvato) return v;
    // after the lists queued before it: an older one never lands over this one
    in_coda().attendi();
    bool completo = false;
    const QByteArray dati = scrivi_elenco_bookmaker(elenco, &completo);
    if (!scrivi_su_elenco(cartella_programma, dati, completo, attesa)) return {EsitoElenco::ScritturaFallita};
    return {};
}

bool scrivi_su_elenco(const QString& cartella_programma, const QByteArray& dati, bool completo, std::chrono::milliseconds attesa) {
    return salva_bloccato(file_elenco(cartella_programma), dati, completo, attesa);
}

QFuture<bool> accoda_elenco(const QString& cartella_programma, const ElencoBookmaker& elenco, std::chrono::milliseconds attesa) {
    // refused as applica_elenco refuses it: the writer would change such a name
    if (nome_non_valido(elenco)) return QtFuture::makeReadyFuture(false);
    bool completo = false;
    QByteArray dati = scrivi_elenco_bookmaker(elenco, &completo);
    // the bytes made here, as the list stands now; only the disk's part waits, the lock with it
    return in_coda().accoda([file = file_elenco(cartella_programma), dati = std::move(dati), completo, attesa] {
        return salva_bloccato(file, dati, completo, attesa);
    });
}

bool copia_su_elenco(const QString& da, const QString& cartella_programma, std::chrono::milliseconds attesa) {
    // after the lists this program queued: the copy is the last word
    in_coda().attendi();
    const file::FileLetto letto = file::leggi_limitato(da, limite_file_bookmaker);
    return letto.ok() && scrivi_su_elenco(cartella_programma, letto.dati, true, attesa);
}

QByteArray scrivi_percentuali(const QStringList& nomi, const Percentuali& percentuali, bool* completo) {
    seq::Writer w;
    for (int b = 0; b < numero_bookmaker; ++b) w.text(nomi.value(b)).integer(percentuali[b]).endLine();
    if (completo) *completo = w.complete();
    return w.bytes();
}

LetturaPercentuali leggi_percentuali(const QByteArray& dati) {
    LetturaPercentuali r;
    const QList<QByteArray> linee = righe_di(dati);
    int lette = 0;
    for (; lette < numero_bookmaker && lette < linee.size(); ++lette) {
        try {
            seq::Reader in(linee[lette]);
            in.text();
            const long long p = in.integer();
            r.percentuali[lette] = int(std::clamp<long long>(p, -32768, 32767));
        } catch (const seq::DamagedFile&) {
            break;
        }
    }
    if (lette < numero_bookmaker) r.avviso = avviso_righe(lette);
    return r;
}

std::optional<int> percentuale_digitata(const QString& testo) {
    const auto x = numero_digitato(testo);
    if (!x || !std::isfinite(*x) || std::fabs(*x) > 32767) return std::nullopt;
    return int(std::floor(*x));
}

namespace {
QStringList nomi_mostrati(const ElencoBookmaker& e) {
    QStringList n;
    for (int b = 0; b < numero_bookmaker; ++b) n << nome_mostrato(e, b);
    return n;
}
} // namespace

PannelloPercentuali apri_percentuali(const QString& cartella_programma) {
    PannelloPercentuali p;
    const CaricamentoElenco e = carica_elenco(cartella_programma);
    p.nomi = nomi_mostrati(e.elenco);
    QFile in(file_percentuali(cartella_programma));
    if (e.creato || !in.exists()) {
        accoda_percentuali(file_percentuali(cartella_programma), p.nomi, {});
        return p;
    }
    const file::FileLetto letto = file::leggi_limitato(in.fileName(), limite_file_bookmaker);
    if (!letto.ok()) {
        p.avviso = file::perche_non_letto(letto, limite_file_bookmaker);
        return p;
    }
    const LetturaPercentuali l = leggi_percentuali(letto.dati);
    p.percentuali = l.percentuali;
    p.avviso = l.avviso;
    return p;
}

QFuture<bool> conferma_percentuali(const QString& cartella_programma, const QStringList& nomi, const QStringList& testi,
                                   const Percentuali& precedenti) {
    Percentuali p = precedenti;
    for (int b = 0; b < numero_bookmaker; ++b)
        if (const auto v = percentuale_digitata(testi.value(b))) p[b] = *v;
    return accoda_percentuali(file_percentuali(cartella_programma), nomi, p);
}

float percentuale_resa_qorv(const QString& cartella_programma, const QString& nome) {
    const CaricamentoElenco e = carica_elenco(cartella_programma);
    QFile in(file_percentuali(cartella_programma));
    if (e.creato || !in.exists()) {
        accoda_percentuali(file_percentuali(cartella_programma), nomi_mostrati(e.elenco), {});
        return 0.0f;
    }
    const file::FileLetto letto = file::leggi_limitato(in.fileName(), limite_file_bookmaker);
    if (!letto.ok()) return 0.0f;
    // every line, not only ten; an unreadable line ends the look-up
    for (const QByteArray& linea : righe_di(letto.dati)) {
        try {
            seq::Reader r(linea);
            const QString n = r.text();
            const double v = r.number();
            if (n == nome) return float(v);
        } catch (const seq::DamagedFile&) {
            break;
        }
    }
    return 0.0f;
}

} // namespace vm::compagno
