<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Dimension: </source>
        <translation>Quotatura: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>Movimento protetto</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Verifica della presenza di componenti</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>Funzioni ausiliarie</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>Selezionare una funzione ausiliaria</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Calibrazione negli assi X e Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Calibrazione nell'asse Z</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Calibrazione della sonda mandrino</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>Selezionare la calibrazione</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>Inserimento funzioni ausiliarie</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Inserire i dati:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>Posizione di destinazione nel sistema di coordinate pezzo attivo: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>Percorso nel sistema di coordinate pezzo attivo: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>Ritorno alla posizione di partenza</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>Arresto sulla posizione di destinazione</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>Se un componente è presente, la sonda torna sempre alla posizione di partenza.</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>Inserimento calibrazione</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Inserire i dati:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>Diametro μ-preciso dell'anello di calibrazione [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>Distanza della sfera del tastatore dalla superficie di calibrazione [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Selezione misura</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>Origine pezzo</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Compito: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Selezionare la misura:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Misurazioni</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>Compito</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrazione</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>Ausiliarie</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Selezione del compito</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Calibrazione della sonda mandrino</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>Selezione delle funzioni ausiliarie</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
    <message>
        <source>Single point</source>
        <translation>Punto singolo</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Spigolo su 2 assi</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Spigolo su 3 assi</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Diametro interno</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Diametro interno 3 punti di misura</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Diametro interno con ostacolo</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Diametro esterno</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Diametro esterno 3 punti di misura</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Larghezza interna</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Larghezza interna con ostacolo</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Larghezza esterna</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Selezione del compito</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>Selezionare il compito</translation>
    </message>
</context>
</TS>
