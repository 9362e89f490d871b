// The openair fuzz target's invariants on its seeds and on the inputs fuzzing found.
#include "fuzzregress.h"

#include "../../fuzz/fuzz_openair.cpp"

class TestFuzzOpenAir : public QObject
{
    Q_OBJECT
private slots:

    void inputs_data() { FuzzRegress::addInputRows(QStringLiteral("openair")); }
    void inputs()
    {
        QFETCH(QString, path);
        FuzzRegress::runInput(path);
    }
};

QTEST_MAIN(TestFuzzOpenAir)
#include "tst_fuzzopenair.moc"
