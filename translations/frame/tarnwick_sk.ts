<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Výber riadiaceho systému</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Vyberte svoj riadiaci systém:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Riadiace systémy</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Stroje</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





Zoznam strojov je prázdny!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Výrobca: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Umiestnenie: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Názov: %1 
Riadiaci systém: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Vymazať stroj</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation type="vanished">Potiahnutím späť zrušíte</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Nie je možné!</translation>
    </message>
</context>
<context>
    <name>CyclePageFrame</name>
    <message>
        <source>Macro call</source>
        <translation>Volanie makra</translation>
    </message>
    <message>
        <source>Favorite removed</source>
        <translation>Obľúbená položka odstránená</translation>
    </message>
    <message>
        <source>Favorite saved</source>
        <translation>Obľúbená položka uložená</translation>
    </message>
    <message>
        <source>Please select a control first!</source>
        <translation>Najprv vyberte riadiaci systém!</translation>
    </message>
    <message>
        <source>There is no macro call for this tool.</source>
        <translation>Pre tento nástroj neexistuje volanie makra.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Skopírované do schránky</translation>
    </message>
    <message>
        <source>Enter a name:</source>
        <translation>Zadajte názov:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Entry found in database.</source>
        <translation>Záznam sa našiel v databáze.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>V nastaveniach nie je vybraný predvolený riadiaci systém!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>Chyba zápisu do databázy</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Chyba odstránenia z databázy</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>Obľúbená položka %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>Uložené v palcoch</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>Uložené v mm</translation>
    </message>
</context>
<context>
    <name>FavoritePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">Nesprávne zadanie:
polomer rohu nesmie byť
väčší ako polomer</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>Zadajte údaje nástroja:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>Chýba údaj: Zadajte niečo do poľa &apos;Názov&apos;</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>Chýba údaj: Vyberte riadiaci systém zo zoznamu</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Stroj uložený</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Stroj aktualizovaný</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Chyba:
Stroj sa nepodarilo aktualizovať</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Chyba:
Stroj sa nepodarilo uložiť</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Zadajte údaje o stroji:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Údaje o stroji</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Č.</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Názov*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Výrobca</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Umiestnenie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Riadiaci systém*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Merná jednotka</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Vyberte typ stroja</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Vyberte systém</translation>
    </message>
</context>
<context>
    <name>ToolOffsetCallEntry</name>
    <message>
        <source>Optional, you can enter your tool offset numbers:</source>
        <translation>Voliteľne môžete zadať čísla korekcií nástroja:</translation>
    </message>
    <message>
        <source>Please enter your tool offset numbers:</source>
        <translation>Zadajte, prosím, čísla korekcií nástroja:</translation>
    </message>
    <message>
        <source>Tool offset numbers:</source>
        <translation>Čísla korekcií nástroja:</translation>
    </message>
    <message>
        <source>Tool offset length:</source>
        <translation>Korekcia dĺžky:</translation>
    </message>
    <message>
        <source>Tool offset radius:</source>
        <translation>Korekcia polomeru:</translation>
    </message>
</context>
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> Voliteľne: číslo korekcie</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>Korekcia dĺžky: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>Korekcia polomeru: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>Zadajte H alebo D</translation>
    </message>
</context>
</TS>
