<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Inserimento misurazione pezzo</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Misurazione: %1</translation>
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
        <translation>Numero dell'utensile da correggere: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Inserimento origine pezzo</translation>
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
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Numero del sistema di coordinate: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Numero esteso del sistema di coordinate: </translation>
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
        <translation>Diametro dell'albero [%1]: </translation>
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
