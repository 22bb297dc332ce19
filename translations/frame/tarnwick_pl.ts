<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Wybór sterowania</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Proszę wybrać sterowanie:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Sterowania</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Maszyny</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





Lista maszyn jest pusta!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Producent: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Lokalizacja: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Nazwa: %1 
Sterowanie: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Usuń maszynę</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation type="vanished">Przesuń z powrotem, aby anulować</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Niemożliwe!</translation>
    </message>
</context>
<context>
    <name>CyclePageFrame</name>
    <message>
        <source>Macro call</source>
        <translation>Wywołanie makra</translation>
    </message>
    <message>
        <source>Favorite removed</source>
        <translation>Usunięto z ulubionych</translation>
    </message>
    <message>
        <source>Favorite saved</source>
        <translation>Zapisano w ulubionych</translation>
    </message>
    <message>
        <source>Please select a control first!</source>
        <translation>Najpierw wybierz sterowanie!</translation>
    </message>
    <message>
        <source>There is no macro call for this tool.</source>
        <translation>Dla tego narzędzia nie ma wywołania makra.</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
    <message>
        <source>Enter a name:</source>
        <translation>Wprowadź nazwę:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Entry found in database.</source>
        <translation>Znaleziono wpis w bazie danych.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>W ustawieniach nie wybrano sterowania domyślnego!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>Błąd zapisu do bazy danych</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Błąd usuwania z bazy danych</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>Ulubione %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>Zapisano w calach</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>Zapisano w mm</translation>
    </message>
</context>
<context>
    <name>FavoritePopup</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">Nieprawidłowe dane:
promień naroża nie może być
większy niż promień</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>Wprowadź dane narzędzia:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>Brak danych: Proszę wpisać coś w pole &apos;Nazwa&apos;</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>Brak danych: Proszę wybrać sterowanie z listy</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Maszyna zapisana</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Maszyna zaktualizowana</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Błąd:
Nie udało się zaktualizować maszyny</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Błąd:
Nie udało się zapisać maszyny</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Proszę wprowadzić dane maszyny:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Dane maszyny</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Nazwa*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Producent</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Sterowanie*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Jednostka miary</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Wybierz typ maszyny</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Wybierz sterowanie</translation>
    </message>
</context>
<context>
    <name>ToolOffsetCallEntry</name>
    <message>
        <source>Optional, you can enter your tool offset numbers:</source>
        <translation>Opcjonalnie możesz wprowadzić numery korektorów narzędzia:</translation>
    </message>
    <message>
        <source>Please enter your tool offset numbers:</source>
        <translation>Wprowadź numery korektorów narzędzia:</translation>
    </message>
    <message>
        <source>Tool offset numbers:</source>
        <translation>Numery korektorów narzędzia:</translation>
    </message>
    <message>
        <source>Tool offset length:</source>
        <translation>Korektor długości:</translation>
    </message>
    <message>
        <source>Tool offset radius:</source>
        <translation>Korektor promienia:</translation>
    </message>
</context>
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> Opcjonalnie: numer korektora</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>Korektor długości: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>Korektor promienia: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>Wprowadź H lub D</translation>
    </message>
</context>
</TS>
