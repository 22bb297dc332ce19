<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>Absolútny</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relatívny</translation>
    </message>
    <message>
        <source>Dimension: </source>
        <translation>Kótovanie: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>Chránený pohyb</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Kontrola prítomnosti súčiastok</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>Pomocné funkcie</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>Vyberte, prosím, pomocnú funkciu</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Kalibrácia v osiach X a Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Kalibrácia v osi Z</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Kalibrácia vretenovej sondy</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>Vyberte, prosím, svoju kalibráciu</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>Volanie makra pre %1
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>meranie</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>nulový bod</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Výsledok:</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>Pre túto úlohu neexistuje volanie makra.</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>Zadanie pomocných funkcií</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Zadajte, prosím, svoje údaje:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>Cieľová poloha v aktívnom súradnicovom systéme obrobku: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>Dráha pojazdu v aktívnom súradnicovom systéme obrobku: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>Návrat do východiskovej polohy</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>Zastavenie v cieľovej polohe</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>Ak je súčiastka prítomná, sonda sa vždy vráti do východiskovej polohy.</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>Zadajte X, Y alebo Z</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>Zadanie kalibrácie</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Zadajte, prosím, svoje údaje:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>μ-presný priemer kalibračného krúžku [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>Vzdialenosť dotykovej guľôčky od kalibračnej plochy [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Zadanie merania obrobku</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Meranie: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Poloha dotyku [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Dráha merania [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Rozšírené meracie funkcie</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tolerancia [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Bezpečná vzdialenosť dotyku [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Číslo korigovaného nástroja: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Zadanie nulového bodu</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Nulový bod: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Nie je možné!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Dráha merania [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Poloha dotyku [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Rozšírené meracie funkcie</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Bezpečná vzdialenosť dotyku [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Výber merania</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>Nulový bod</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Meranie</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Úloha: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Vyberte meranie:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Merania</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>Úloha</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrácia</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>Pomocné</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Výber úlohy</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Kalibrácia vretenovej sondy</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>Výber pomocných funkcií</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
    <message>
        <source>Single point</source>
        <translation>Jeden bod</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Roh v 2 osiach</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Roh v 3 osiach</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Vnútorný priemer</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Vnútorný priemer 3 meracie body</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Vnútorný priemer s prekážkou</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Vonkajší priemer</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Vonkajší priemer 3 meracie body</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Vnútorná šírka</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Vnútorná šírka s prekážkou</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Vonkajšia šírka</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Výber úlohy</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>Vyberte, prosím, svoju úlohu</translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Číslo súradnicového systému obrobku: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Rozšírené číslo súradnicového systému: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žiadny</translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Zadajte, prosím, svoje údaje:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Priemer otvoru [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Priemer hriadeľa [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Vnútorná šírka [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Vonkajšia šírka [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Menovitá poloha [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Menovitá poloha stredu: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Menovitá poloha %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Smer merania: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Poloha merania Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Dráha pojazdu Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Uhly snímania [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Bezpečná vzdialenosť dotyku [%1]: </translation>
    </message>
</context>
</TS>
