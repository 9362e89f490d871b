// The link fuzz target's invariants on its seeds and on the inputs fuzzing found.
#include "fuzzregress.h"

#include "../../fuzz/fuzz_link.cpp"

class TestFuzzLink : public QObject
{
    Q_OBJECT
private slots:

    void inputs_data() { FuzzRegress::addInputRows(QStringLiteral("link")); }
    void inputs()
    {
        QFETCH(QString, path);
        FuzzRegress::runInput(path);
    }
};

QTEST_MAIN(TestFuzzLink)
#include "tst_fuzzlink.moc"
