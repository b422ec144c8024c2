// The project tool that completed the shipped seasons (tools/completa_stagione): Serie A 2025-26
// as it stood in March and the real football-data season give the shipped file byte for byte; a
// file that would add a club changes nothing; a differing result stays the season's.
#include "support/file_prova.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString spedito = QStringLiteral(VELMAR_SOURCE_DIR "/data/results/A_2025-2026.csv");
const QString reale = QStringLiteral(VELMAR_SOURCE_DIR "/tests/core/archives/dati/football-data/serie-a/season-2526.csv");
const QByteArray testa_fd = "Date,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR\n";

class CompletaStagione : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    int esegui(const QStringList& file) {
        QProcess p;
        p.start(QStringLiteral(VELMAR_BINARY_DIR "/tools/completa_stagione"),
                QStringList{"--tabella", QStringLiteral(VELMAR_PROGRAM_DIR "/nomi_club.tsv")} + file);
        p.waitForFinished(60000);
        uscita = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    // The shipped season with the results of the match days from `da` on removed and their dates
    // moved to 30 June 2026, as a season not played to its end.
    QString stagione_senza(int da) {
        QList<QByteArray> righe = leggi(spedito).split('\n');
        for (qsizetype i = 1; i < righe.size(); ++i) {
            QList<QByteArray> c = righe[i].split(',');
            if (c.size() == 8 && c[1].toInt() >= da)
                righe[i] = "2026-06-30," + c[1] + ',' + c[2] + ',' + c[3] + ",,,," + (righe[i].endsWith('\r') ? "\r" : "");
        }
        const QString f = dir.filePath("A_2025-2026.csv");
        scrivi(f, righe.join('\n'));
        return f;
    }
    QTemporaryDir dir;
    QString uscita;
};

} // namespace

TEST_F(CompletaStagione, TheSeasonWithoutItsLastMatchDaysBecomesTheShippedFile) {
    const QString f = stagione_senza(29);
    ASSERT_NE(leggi(f), leggi(spedito));
    ASSERT_EQ(esegui({f, reale}), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("partite aggiunte 0")) << uscita.toStdString();
    EXPECT_EQ(leggi(f), leggi(spedito));
}

TEST_F(CompletaStagione, AFileThatWouldAddAClubChangesNothing) {
    const QString f = stagione_senza(38);
    const QByteArray prima = leggi(f);
    const QString club = dir.filePath("club.csv");
    scrivi(club, testa_fd + "2026-05-24,Fiorentina,Atalanta,1,1,D,0,0,D\n2026-05-24,Bari,Lazio,1,2,A,0,1,A\n");
    EXPECT_EQ(esegui({f, club}), 1);
    EXPECT_TRUE(uscita.contains("Bari")) << uscita.toStdString();
    EXPECT_EQ(leggi(f), prima);
}

TEST_F(CompletaStagione, ADifferingResultStaysTheSeasonsAndIsListed) {
    const QString f = stagione_senza(39);  // nothing removed
    const QByteArray prima = leggi(f);
    ASSERT_TRUE(prima.contains("\n2025-08-23,1,Genoa CFC,US Lecce,0,0,0,0\r\n"));
    const QString diverso = dir.filePath("diverso.csv");
    scrivi(diverso, testa_fd + "2025-08-23,Genoa,Lecce,2,1,H,1,0,H\n");
    ASSERT_EQ(esegui({f, diverso}), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains("Genoa Cfc - Us Lecce: stagione 0-0 (0-0), file 2-1 (1-0)")) << uscita.toStdString();
    EXPECT_EQ(leggi(f), prima);
}
