<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>Absolutní</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relativní</translation>
    </message>
    <message>
        <source>Dimension: </source>
        <translation>Kótování: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>Chráněný pohyb</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Kontrola přítomnosti součástí</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>Pomocné funkce</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>Vyberte prosím pomocnou funkci</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Kalibrace v osách X a Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Kalibrace v ose Z</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Kalibrace vřetenové sondy</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>Vyberte prosím svou kalibraci</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>Volání makra pro %1
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>měření</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>nulový bod</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Výsledek:</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>Pro tuto úlohu neexistuje volání makra.</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>Zadání pomocných funkcí</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Zadejte prosím svá data:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>Cílová poloha v aktivním souřadném systému obrobku: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>Dráha pojezdu v aktivním souřadném systému obrobku: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>Návrat do výchozí polohy</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>Zastavení v cílové poloze</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>Je-li součást přítomna, sonda se vždy vrátí do výchozí polohy.</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>Zadejte X, Y nebo Z</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>Zadání kalibrace</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Zadejte prosím svá data:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>μ-přesný průměr kalibračního kroužku [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>Vzdálenost dotykové kuličky od kalibrační plochy [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Zadání měření obrobku</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Měření: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Poloha dotyku [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Dráha měření [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Rozšířené měřicí funkce</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tolerance [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Bezpečná vzdálenost dotyku [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Číslo korigovaného nástroje: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Zadání nulového bodu</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Nulový bod: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Není možné!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Dráha měření [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Poloha dotyku [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Rozšířené měřicí funkce</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Bezpečná vzdálenost dotyku [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Výběr měření</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>Nulový bod</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Úloha: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Vyberte měření:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Měření</translation>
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
        <translation>Kalibrace</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>Pomocné</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Výběr úlohy</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Kalibrace vřetenové sondy</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>Výběr pomocných funkcí</translation>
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
        <translation>Roh ve 2 osách</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Roh ve 3 osách</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Vnitřní průměr</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Vnitřní průměr 3 měřicí body</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Vnitřní průměr s překážkou</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Vnější průměr</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Vnější průměr 3 měřicí body</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Vnitřní šířka</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Vnitřní šířka s překážkou</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Vnější šířka</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Výběr úlohy</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>Vyberte prosím svou úlohu</translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Číslo souřadného systému obrobku: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Rozšířené číslo souřadného systému: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Zadejte prosím svá data:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Průměr otvoru [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Průměr hřídele [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Vnitřní šířka [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Vnější šířka [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Jmenovitá poloha [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Jmenovitá poloha středu: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Jmenovitá poloha %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Směr měření: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Poloha měření Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Dráha pojezdu Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Úhly snímání [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Bezpečná vzdálenost dotyku [%1]: </translation>
    </message>
</context>
</TS>
