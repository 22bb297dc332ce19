<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>Absolutny</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Względny</translation>
    </message>
    <message>
        <source>Dimension: </source>
        <translation>Wymiarowanie: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>Ruch chroniony</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Sprawdzenie obecności elementów</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>Funkcje pomocnicze</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>Wybierz funkcję pomocniczą</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Kalibracja w osiach X i Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Kalibracja w osi Z</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Kalibracja sondy wrzecionowej</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>Wybierz swoją kalibrację</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>Wywołanie makra dla %1
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>pomiaru</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>punktu zerowego</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>Dla tego zadania nie ma wywołania makra.</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>Dane funkcji pomocniczych</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Wprowadź swoje dane:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>Pozycja docelowa w aktywnym układzie współrzędnych przedmiotu: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>Droga przesuwu w aktywnym układzie współrzędnych przedmiotu: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>Powrót do pozycji startowej</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>Zatrzymanie w pozycji docelowej</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>Jeśli element jest obecny, sonda zawsze wraca do pozycji startowej.</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>Wprowadź X, Y lub Z</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>Dane kalibracji</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Wprowadź swoje dane:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>μ-dokładna średnica pierścienia kalibracyjnego [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>Odległość kulki sondy od powierzchni kalibracyjnej [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Dane pomiaru przedmiotu</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Pomiar: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Pozycja styku [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Droga pomiarowa [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Rozszerzone funkcje pomiarowe</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tolerancja [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Odległość bezpieczeństwa trzpienia [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Numer korygowanego narzędzia: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Dane punktu zerowego</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Punkt zerowy: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Niemożliwe!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Droga pomiarowa [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Pozycja styku [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Rozszerzone funkcje pomiarowe</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Odległość bezpieczeństwa trzpienia [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Wybór pomiaru</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>Punkt zerowy</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Pomiar</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Zadanie: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Wybierz pomiar:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Pomiary</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>Zadanie</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>Pomocnicze</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Wybór zadania</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Kalibracja sondy wrzecionowej</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>Wybór funkcji pomocniczych</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
    <message>
        <source>Single point</source>
        <translation>Pojedynczy punkt</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Naroże w 2 osiach</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Naroże w 3 osiach</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Średnica wewnętrzna</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Średnica wewnętrzna 3 punkty pomiarowe</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Średnica wewnętrzna z przeszkodą</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Średnica zewnętrzna</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Średnica zewnętrzna 3 punkty pomiarowe</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Szerokość wewnętrzna</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Szerokość wewnętrzna z przeszkodą</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Szerokość zewnętrzna</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Wybór zadania</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>Wybierz swoje zadanie</translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Numer układu współrzędnych: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Rozszerzony numer układu współrzędnych: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Wprowadź swoje dane:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Średnica otworu [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Średnica wałka [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Szerokość wewnętrzna [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Szerokość zewnętrzna [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Pozycja nominalna [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Pozycja nominalna środka: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Pozycja nominalna %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Kierunek pomiaru: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Pozycja pomiarowa Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Droga przesuwu Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Kąty sondowania [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Odległość bezpieczeństwa trzpienia [%1]: </translation>
    </message>
</context>
</TS>
