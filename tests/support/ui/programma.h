#pragma once
// A program folder for window tests of the main program: the built translation table and
// settings, an archives folder; the program's end and the opened pages are recorded instead of
// happening, and message boxes are answered automatically.
#include "ui/common/messaggi.h"
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

class RegistroPagine : public QObject {
    Q_OBJECT
public:
    QList<QUrl> aperte;
public slots:
    void apri(const QUrl& url) { aperte.append(url); }
};

class ProgrammaDiProva : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs the pending deletions of closed windows.
    static void smaltisci();
    QString file(const QString& nome) const { return dir.filePath(nome); }
    // A file of the folder once the lists queued before are written.
    QByteArray leggi(const QString& nome) const;

    QTemporaryDir dir;
    RegistroPagine pagine;
    int terminazioni = 0;
    vm::ui::RisposteAutomatiche risposte{QMessageBox::Yes};
};
