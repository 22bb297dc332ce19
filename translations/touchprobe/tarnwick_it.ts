<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>Assoluto</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relativo</translation>
    </message>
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
        <translation>Calibrazione nell&apos;asse Z</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Calibrazione del tastatore mandrino</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>Selezionare la calibrazione</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>Chiamata macro per %1
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>misura</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>origine pezzo</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Risultato:</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>Non esiste una chiamata macro per questo compito.</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>Dati per funzioni ausiliarie</translation>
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
    <message>
        <source>Enter X, Y or Z</source>
        <translation>Inserire X, Y o Z</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>Dati per calibrazione</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Inserire i dati:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>Diametro μ-preciso dell&apos;anello di calibrazione [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>Distanza della sfera del tastatore dalla superficie di calibrazione [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Dati per misura pezzo</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Misura: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Posizione di tastatura [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Percorso di misura [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Funzioni di misura estese</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tolleranza [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distanza di sicurezza stilo [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Numero dell&apos;utensile da correggere: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Dati per origine pezzo</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Origine pezzo: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Non possibile!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Percorso di misura [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Posizione di tastatura [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Funzioni di misura estese</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distanza di sicurezza stilo [%1]: </translation>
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
        <translation>Misura</translation>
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
        <translation>Misure</translation>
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
        <translation>Calibrazione del tastatore mandrino</translation>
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
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Numero del sistema di coordinate: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Numero esteso del sistema di coordinate: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Inserire i dati:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Diametro del foro [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Diametro dell&apos;albero [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Larghezza interna [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Larghezza esterna [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Posizione nominale [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Posizione nominale del centro: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Posizione nominale %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Direzione di misura: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Posizione di misura Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Percorso Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Angoli di tastatura [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Distanza di sicurezza stilo [%1]: </translation>
    </message>
</context>
</TS>
