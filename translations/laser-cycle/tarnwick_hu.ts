<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Makróhívás ehhez: 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Makróhívás ehhez: 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Adjon meg helyes értéket a 'hosszkorrekció száma' mezőben</translation>
        </message>
    </context>
    <context>
        <name>FavoritePopup</name>
        <message>
            <source>Cancel</source>
            <translation>Mégse</translation>
        </message>
    </context>
    <context>
        <name>CyclePageFrame</name>
        <message>
            <source>Macro call</source>
            <translation>Makróhívás</translation>
        </message>
        <message>
            <source>Favorite removed</source>
            <translation>Kedvenc eltávolítva</translation>
        </message>
        <message>
            <source>Favorite saved</source>
            <translation>Kedvenc mentve</translation>
        </message>
        <message>
            <source>Please select a control first!</source>
            <translation>Először válasszon vezérlést!</translation>
        </message>
        <message>
            <source>There is no macro call for this tool.</source>
            <translation>Ehhez a szerszámhoz nincs makróhívás.</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Vágólapra másolva</translation>
        </message>
        <message>
            <source>Enter a name:</source>
            <translation>Adjon meg egy nevet:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Entry found in database.</source>
            <translation>A bejegyzés megtalálható az adatbázisban.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Törlés</translation>
        </message>
    </context>
    <context>
        <name>ToolOffsetCallEntry</name>
        <message>
            <source>Optional, you can enter your tool offset numbers:</source>
            <translation>Opcionálisan megadhatja a szerszámkorrekció-számokat:</translation>
        </message>
        <message>
            <source>Please enter your tool offset numbers:</source>
            <translation>Adja meg a szerszámkorrekció-számokat:</translation>
        </message>
        <message>
            <source>Tool offset numbers:</source>
            <translation>Szerszámkorrekció-számok:</translation>
        </message>
        <message>
            <source>Tool offset length:</source>
            <translation>Hosszkorrekció:</translation>
        </message>
        <message>
            <source>Tool offset radius:</source>
            <translation>Sugárkorrekció:</translation>
        </message>
    </context>
</TS>
