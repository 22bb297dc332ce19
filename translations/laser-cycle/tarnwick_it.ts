<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Chiamata macro per 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Chiamata macro per 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Inserire un valore corretto nel campo 'numero correttore lunghezza'</translation>
        </message>
    </context>
    <context>
        <name>FavoritePopup</name>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>CyclePageFrame</name>
        <message>
            <source>Macro call</source>
            <translation>Chiamata macro</translation>
        </message>
        <message>
            <source>Favorite removed</source>
            <translation>Preferito rimosso</translation>
        </message>
        <message>
            <source>Favorite saved</source>
            <translation>Preferito salvato</translation>
        </message>
        <message>
            <source>Please select a control first!</source>
            <translation>Selezionare prima un controllo!</translation>
        </message>
        <message>
            <source>There is no macro call for this tool.</source>
            <translation>Non esiste una chiamata macro per questo utensile.</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Copiato negli appunti</translation>
        </message>
        <message>
            <source>Enter a name:</source>
            <translation>Inserire un nome:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Entry found in database.</source>
            <translation>Voce trovata nel database.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Elimina</translation>
        </message>
    </context>
    <context>
        <name>ToolOffsetCallEntry</name>
        <message>
            <source>Optional, you can enter your tool offset numbers:</source>
            <translation>Facoltativo: è possibile inserire i numeri di correttore utensile:</translation>
        </message>
        <message>
            <source>Please enter your tool offset numbers:</source>
            <translation>Inserire i numeri di correttore utensile:</translation>
        </message>
        <message>
            <source>Tool offset numbers:</source>
            <translation>Numeri di correttore utensile:</translation>
        </message>
        <message>
            <source>Tool offset length:</source>
            <translation>Correttore lunghezza:</translation>
        </message>
        <message>
            <source>Tool offset radius:</source>
            <translation>Correttore raggio:</translation>
        </message>
    </context>
</TS>
