// Where a line of text sits, as the Windows system puts it: measured from
// the face's own ascent and descent for Windows (usWinAscent and
// usWinDescent in its OS/2 table), in units of its em, scaled to the
// character height and rounded. The backends whose toolkit measures
// otherwise (Qt, the page) place and size their labels' text by it.
#pragma once

struct TFigurasDeLaCara {
    int UnidadesPorEm = 0;
    int Ascenso = 0;   // usWinAscent
    int Descenso = 0;  // usWinDescent
};

struct TCeldaDeTexto {
    int Base;  // from the top of the line to the baseline
    int Alto;
};

// False, and Celda untouched, for a face without those figures: the
// toolkit's own measure stands then.
bool CeldaDeLaCara(const TFigurasDeLaCara& Cara, int Pixeles, TCeldaDeTexto& Celda);
