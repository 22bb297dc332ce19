<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Vezérlés kiválasztása</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Kérjük, válassza ki a vezérlést:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Vezérlések</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Gépek</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





A géplista üres!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Gyártó: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Helyszín: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Név: %1 
Vezérlés: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Gép törlése</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation type="vanished">Húzza vissza a megszakításhoz</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Nem lehetséges!</translation>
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
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>A beállításokban nincs kiválasztva alapértelmezett vezérlés!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>Hiba az adatbázisba íráskor</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Hiba az adatbázisból való törléskor</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>Kedvenc %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>Hüvelykben mentve</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>mm-ben mentve</translation>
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
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">Hibás bevitel:
a csúcssugár nem lehet
nagyobb a sugárnál</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>Adja meg a szerszám adatait:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>Hiányzó adat: Kérjük, írjon valamit a &apos;Név&apos; mezőbe</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>Hiányzó adat: Kérjük, válasszon vezérlést a listából</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Gép mentve</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Gép frissítve</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Hiba:
A gépet nem sikerült frissíteni</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Hiba:
A gépet nem sikerült menteni</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Kérjük, adja meg a gép adatait:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Gépadatok</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Sz.</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Név*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Gyártó</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Helyszín</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Vezérlés*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Válasszon géptípust</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Válasszon vezérlőt</translation>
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
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> Opcionális: korrekciószám</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>Hosszkorrekció: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>Sugárkorrekció: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>Adja meg a H vagy a D értékét</translation>
    </message>
</context>
</TS>
