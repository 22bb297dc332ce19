<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relativ</translation>
    </message>
    <message>
        <source>Dimension: </source>
        <translation>Cotare: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>Deplasare protejată</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Verificarea prezenței componentelor</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>Funcții auxiliare</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>Vă rugăm să selectați o funcție auxiliară</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Calibrare pe axele X și Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Calibrare pe axa Z</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Calibrarea palpatorului de arbore</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>Vă rugăm să selectați calibrarea</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>Apel macro pentru %1
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>măsurare</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>originea piesei</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Rezultat:</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>Nu există apel macro pentru această sarcină.</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>Date pentru funcții auxiliare</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Vă rugăm să introduceți datele:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>Poziția țintă în sistemul de coordonate activ al piesei: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>Cursa în sistemul de coordonate activ al piesei: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>Retragere în poziția de start</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>Oprire în poziția țintă</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>Dacă o componentă este prezentă, palpatorul revine întotdeauna în poziția de start.</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>Introduceți X, Y sau Z</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>Date pentru calibrare</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Vă rugăm să introduceți datele:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>Diametrul μ-precis al inelului de calibrare [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>Distanța bilei palpatorului față de suprafața de calibrare [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Date pentru măsurarea piesei</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Măsurare: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Poziția de palpare [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Cursa de măsurare [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Funcții de măsurare extinse</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Toleranță [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distanța de siguranță a palpatorului [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Numărul sculei de corectat: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Date pentru originea piesei</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Origine piesă: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Nu este posibil!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Cursa de măsurare [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Poziția de palpare [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Funcții de măsurare extinse</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distanța de siguranță a palpatorului [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Selectarea măsurării</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>Origine piesă</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Măsurare</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Sarcină: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Selectați măsurarea:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Măsurări</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>Sarcină</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrare</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>Auxiliare</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Selectarea sarcinii</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Calibrarea palpatorului de arbore</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>Selectarea funcțiilor auxiliare</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
    <message>
        <source>Single point</source>
        <translation>Punct unic</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Colț pe 2 axe</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Colț pe 3 axe</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Diametru interior</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Diametru interior 3 puncte de măsurare</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Diametru interior cu obstacol</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Diametru exterior</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Diametru exterior 3 puncte de măsurare</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Lățime interioară</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Lățime interioară cu obstacol</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Lățime exterioară</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Selectarea sarcinii</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>Vă rugăm să selectați sarcina</translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Numărul sistemului de coordonate: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Numărul extins al sistemului de coordonate: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Vă rugăm să introduceți datele:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Diametrul alezajului [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Diametrul arborelui [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Lățime interioară [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Lățime exterioară [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Poziția nominală [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Poziția nominală a centrului: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Poziția nominală %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Direcția de măsurare: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Poziția de măsurare Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Cursa Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Unghiuri de palpare [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distanța de siguranță a palpatorului [%1]: </translation>
    </message>
</context>
</TS>
