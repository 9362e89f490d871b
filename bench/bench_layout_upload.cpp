// Layout upload speed: a layout of 100 elements (about 130 sentences) sent to the
// stand-in answering at once. The editor's own time per sentence is the sender's
// time minus a raw client's round trips over the same line (which hold the
// stand-in's and the pseudo-terminal's share); the end pause is left out.
#include "document/kxelement.h"
#include "editing/layoutdocument.h"
#include "document/layoutsentences.h"
#include "instrumentsim.h"
#include "link/sentenceframing.h"
#include "link/ztcommandsender.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {
QStringList buildLayout(LayoutDocument &doc)
{
    for (int i = 0; i < 100; ++i) {
        const int kind = (i % 10 == 9) ? Dial : DataField;
        const int index = doc.NewElement(kind);
        Kxelement *element = doc.elementList[index];
        element->SetPosi(QPoint((i % 3) * 80, (i / 3 % 11) * 29));
        element->SetSizeUnchecked(80, 29);
        element->SetAttrib(0x2C);
        element->SetScreens(1u << (i % 16));
    }
    for (int page = 0; page < PageCount; ++page)
        doc.page(page).strPageName = QStringLiteral("Page %1").arg(page + 1);
    doc.page(1).iTrigger = 0x5;
    doc.page(2).iTrigger = 0x2;
    doc.page(3).iTrigger = 0x400;
    doc.page(4).iTrigger = 0x8;
    doc.page(5).iTrigger = 0x7;
    doc.page(6).iTrigger = 0x30;
    return layoutSentences(doc);
}

// The sender's time from "Connected" to the last acknowledgement, one run.
double senderMs(const QStringList &bodies)
{
    {
        QThread thread;
        ZtCommandSender sender;
        sender.setEndPause(0);
        sender.moveToThread(&thread);
        thread.start();
        QElapsedTimer clock;
        std::atomic<qint64> connectedNs{0}, lastNs{0};
        std::atomic<bool> ended{false};
        // Direct connections: timestamps on the worker thread, no queue in between.
        QObject::connect(&sender, &ZtCommandSender::message, &sender, [&](const QString &text) {
            if (text.startsWith(QLatin1String("Connected")))
                connectedNs = clock.nsecsElapsed();
        }, Qt::DirectConnection);
        QObject::connect(&sender, &ZtCommandSender::progress, &sender, [&](int) {
            lastNs = clock.nsecsElapsed();
        }, Qt::DirectConnection);
        QObject::connect(&sender, &ZtCommandSender::ended, &sender, [&] { ended = true; }, Qt::DirectConnection);
        for (const QString &body : bodies)
            sender.AddCommand(body);
        clock.start();
        QMetaObject::invokeMethod(&sender, "doWork", Qt::QueuedConnection);
        while (!ended)
            QThread::msleep(5);
        thread.quit();
        thread.wait();
        return (lastNs - connectedNs) / 1e6;
    }
}

// A bare client's round trips, one run: write a framed line, wait for the answer line.
double rawMs(const QString &path, const QStringList &bodies)
{
    QList<QByteArray> lines;
    for (const QString &body : bodies)
        lines << frameSentence(body.toLatin1());
    {
        QSerialPort port;
        port.setPortName(path);
        if (!port.open(QIODevice::ReadWrite))
            return -1;
        QElapsedTimer clock;
        clock.start();
        for (const QByteArray &line : lines) {
            port.write(line);
            QByteArray reply;
            while (!reply.endsWith('\n')) {
                if (!port.waitForReadyRead(2000))
                    return -1;
                reply += port.readAll();
            }
        }
        return clock.nsecsElapsed() / 1e6;
    }
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    LayoutDocument doc;
    const QStringList bodies = buildLayout(doc);

    InstrumentSimConfig config;
    config.family = InstrumentSimConfig::Newer;
    config.uProductId = 0xA801;
    InstrumentSim sim(config);
    QString error;
    if (!sim.start(&error)) {
        std::fprintf(stderr, "stand-in: %s\n", qPrintable(error));
        return 1;
    }
    qputenv("KXDESIGNER_SERIAL_PORTS", sim.portEntry().toLocal8Bit());

    // Interleaved, so that a busy moment of the machine hits both alike.
    const int runs = 15;
    QList<double> raws, sents, diffs;
    for (int r = 0; r < runs; ++r) {
        const double raw = rawMs(sim.ptyPath(), bodies);
        const double sent = senderMs(bodies);
        if (raw < 0 || sim.badChecksumCount() != 0) {
            std::fprintf(stderr, "the stand-in did not answer every sentence\n");
            return 1;
        }
        raws << raw;
        sents << sent;
        diffs << sent - raw;
    }
    const int n = bodies.size();
    const double raw = median(raws), sent = median(sents);
    std::printf("layout upload: %d sentences (100 elements), median of %d interleaved runs, end pause left out\n", n, runs);
    std::printf("  sender, connected to last ACK : %8.2f ms  (%.3f ms per sentence)\n", sent, sent / n);
    std::printf("  raw client round trips        : %8.2f ms  (%.3f ms per sentence)\n", raw, raw / n);
    std::printf("  editor's own time per sentence: %8.3f ms  (median of the per-run differences)\n",
                median(diffs) / n);
    std::printf("  upper bound (whole round trip): %8.3f ms per sentence\n", sent / n);
    return 0;
}
