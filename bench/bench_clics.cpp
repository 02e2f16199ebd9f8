// What each handler costs beside its floor: the same picture files decoded
// the same number of times straight through Qt's image reader, with no
// window. Run headless, in the folder of the shipped icons:
//
//   build/bench/bench_clics            (ratios are printed at the end)
#include "Conversion.h"
#include "Dialogos.h"
#include "Imagenes.h"
#include "Unidad1.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#ifndef CONVERSOR_ICONOS_DIR
#error "CONVERSOR_ICONOS_DIR must name the folder of the shipped icons"
#endif

namespace {

// The files a case loads, in order.
std::vector<std::string> Repite(const std::string& Archivo, int Veces)
{
    return std::vector<std::string>(std::size_t(Veces), Archivo);
}

// The left list is taken by value and extended, so the named lists below can be joined into longer
// ones without changing themselves.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> CargasDeLimpia = Repite(ArchivoBlanco, 20);

// A step at position k >= 1 loads the new digit highlighted and the previous one plain.
const std::vector<std::string> CargasDePaso = {ArchivoBit(1, true), ArchivoBit(1, false)};
// These constants are initialised in the order they stand, so CargasDeLimpia has to come before
// this line, which copies it. The sum is 21 files: twenty blanks and Num1_On.ico.
const std::vector<std::string> CargasDeConvierte = CargasDeLimpia + std::vector<std::string>{ArchivoBit(1, true)};
const std::vector<std::string> CargasHex = Repite(ArchivoHex(15), 4);

// The loads for 65535: 21 files to start, two for each position from 1 to 15, and four hexadecimal
// digits, 21 + 30 + 4 = 55.
std::vector<std::string> CargasDeLeccion()
{
    std::vector<std::string> c = CargasDeConvierte;
    for (int k = 1; k < 16; ++k)
        c = c + CargasDePaso;
    return c + CargasHex;
}

void Suelo(benchmark::State& Estado, const std::vector<std::string>& Archivos)
{
    for (auto _ : Estado)
        for (const std::string& a : Archivos) {
            // A new reader for every file, so opening it is timed along with decoding it. The
            // names are bare, which is why main changes the current directory before the cases
            // run.
            QImageReader Lector(QString::fromStdString(a), "ico");
            QImage img = Lector.read();
            benchmark::DoNotOptimize(img);
        }
}

std::unique_ptr<TForm1> Ventana()
{
    auto v = std::make_unique<TForm1>();
    v->DoCreate();
    return v;
}

void CreaVentana(benchmark::State& Estado)
{
    for (auto _ : Estado) {
        auto v = Ventana();
        benchmark::DoNotOptimize(v.get());
        // Destroying the window is kept out of the time. The reset has to sit inside the pause:
        // left to the end of the scope, the destructor would run with the clock going.
        Estado.PauseTiming();
        v.reset();
        Estado.ResumeTiming();
    }
}

void FormCreate(benchmark::State& Estado)
{
    auto v = Ventana();
    for (auto _ : Estado)
        v->FormCreate(v.get());
}

void Limpia(benchmark::State& Estado)
{
    auto v = Ventana();
    for (auto _ : Estado)
        v->Limpia();
}

void ConvierteDigito(benchmark::State& Estado)
{
    auto v = Ventana();
    for (auto _ : Estado) {
        // The same state before every iteration, so that each measures the same step: position 5,
        // with digit 4 already 1. As 1023 = 2 * 511 + 1 leaves remainder 1, both pictures are of a
        // 1, as in CargasDePaso.
        EstadoConversion.Etapa = 5;
        EstadoConversion.Numero = 1023;
        EstadoConversion.Digitos[4] = 1;
        v->ConvierteDigito();
    }
}

void ConvierteABinario(benchmark::State& Estado)
{
    auto v = Ventana();
    v->TeEntrada->SetText("65535");
    for (auto _ : Estado)
        v->BtnConvierteClick(v->BtnConvierte);
}

void LeccionCompleta(benchmark::State& Estado)
{
    auto v = Ventana();
    v->TeEntrada->SetText("65535");
    for (auto _ : Estado) {
        v->BtnConvierteClick(v->BtnConvierte);
        // Sixteen clicks against fifteen pairs in CargasDeLeccion: the first digit is already
        // counted in CargasDeConvierte.
        for (int i = 0; i < 16; ++i)
            v->BtnSiguienteClick(v->BtnSiguiente);
        v->BtnHexadecimalClick(v->BtnHexadecimal);
    }
}

void ConvierteAHexadecimal(benchmark::State& Estado)
{
    auto v = Ventana();
    // The digits are global, so another case may have changed them. All at 1, each group reads 8 +
    // 4 + 2 + 1 = 15, the F.ico that CargasHex lists four times.
    for (int& d : EstadoConversion.Digitos)
        d = 1;
    for (auto _ : Estado)
        v->BtnHexadecimalClick(v->BtnHexadecimal);
}

struct Caso {
    // Also the key by which Cociente finds the case's time and, after "floor/", its floor's, so no
    // two cases may share it.
    const char* Nombre;
    void (*Medida)(benchmark::State&);
    std::vector<std::string> Cargas;
};

const Caso Casos[] = {
    {"CreaVentana+FormCreate", CreaVentana, CargasDeLimpia},
    {"FormCreate", FormCreate, CargasDeLimpia},
    {"Limpia", Limpia, CargasDeLimpia},
    {"ConvierteDigito", ConvierteDigito, CargasDePaso},
    {"ConvierteABinario", ConvierteABinario, CargasDeConvierte},
    {"Leccion65535", LeccionCompleta, CargasDeLeccion()},
    {"ConvierteAHexadecimal", ConvierteAHexadecimal, CargasHex},
};

// Collects the times, to print each case beside its floor at the end.
class Cociente : public benchmark::ConsoleReporter {
public:
    explicit Cociente(OutputOptions Opciones) : ConsoleReporter(Opciones) {}

    void ReportRuns(const std::vector<Run>& Corridas) override
    {
        ConsoleReporter::ReportRuns(Corridas);
        // With repetitions, each case's median; otherwise its one run.
        for (const Run& r : Corridas) {
            if (r.error_occurred)
                continue;
            // The run name carries no aggregate suffix, so a median is stored under the same key
            // as the single runs.
            const std::string Nombre = r.run_name.str();
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                Medianas[Nombre] = r.GetAdjustedCPUTime();
            else if (r.run_type == Run::RT_Iteration)
                Tiempos[Nombre] = r.GetAdjustedCPUTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Medians replace single runs only here, so the order in which the two were reported does
        // not matter.
        for (const auto& [Nombre, t] : Medianas)
            Tiempos[Nombre] = t;
        std::printf("\n%-26s %12s %12s %8s\n", "case", "cpu (us)", "floor (us)", "ratio");
        for (const Caso& c : Casos) {
            const auto t = Tiempos.find(c.Nombre);
            const auto s = Tiempos.find(std::string("floor/") + c.Nombre);
            // A case gets no row unless both times exist; a filter on the command line or a failed
            // run can leave one out.
            if (t == Tiempos.end() || s == Tiempos.end())
                continue;
            std::printf("%-26s %12.1f %12.1f %8.2f\n", c.Nombre, t->second, s->second,
                        t->second / s->second);
        }
    }

private:
    std::map<std::string, double> Tiempos, Medianas;
};

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application is initialised, since Qt picks its platform plugin when
    // the application object is created.
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    benchmark::Initialize(&argc, argv);
    Application->Initialize();
    EstablecePresentador([](const TCuadro& c) { std::fprintf(stderr, "%s\n", c.Texto.c_str()); });
    if (!QDir::setCurrent(QStringLiteral(CONVERSOR_ICONOS_DIR)))
        return 1;
    for (const Caso& c : Casos) {
        benchmark::RegisterBenchmark(c.Nombre, c.Medida)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("floor/") + c.Nombre).c_str(),
                                     [&c](benchmark::State& s) { Suelo(s, c.Cargas); })
            ->Unit(benchmark::kMicrosecond);
    }
    // Colours only on a terminal: written to a file, they would be escape codes.
    Cociente Informe(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                           : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&Informe);
    benchmark::Shutdown();
    Application->Finalize();
    return 0;
}
