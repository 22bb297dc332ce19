<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>Вызов макроса для 
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>Вызов макроса для 
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>Введите правильное значение в поле 'номер коррекции длины'</translation>
        </message>
    </context>
    <context>
        <name>FavoritePopup</name>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>CyclePageFrame</name>
        <message>
            <source>Macro call</source>
            <translation>Вызов макроса</translation>
        </message>
        <message>
            <source>Favorite removed</source>
            <translation>Избранное удалено</translation>
        </message>
        <message>
            <source>Favorite saved</source>
            <translation>Избранное сохранено</translation>
        </message>
        <message>
            <source>Please select a control first!</source>
            <translation>Сначала выберите систему ЧПУ!</translation>
        </message>
        <message>
            <source>There is no macro call for this tool.</source>
            <translation>Для этого инструмента нет вызова макроса.</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>Скопировано в буфер обмена</translation>
        </message>
        <message>
            <source>Enter a name:</source>
            <translation>Введите имя:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Entry found in database.</source>
            <translation>Запись найдена в базе данных.</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Удалить</translation>
        </message>
    </context>
    <context>
        <name>ToolOffsetCallEntry</name>
        <message>
            <source>Optional, you can enter your tool offset numbers:</source>
            <translation>При желании можно ввести номера коррекций инструмента:</translation>
        </message>
        <message>
            <source>Please enter your tool offset numbers:</source>
            <translation>Введите номера коррекций инструмента:</translation>
        </message>
        <message>
            <source>Tool offset numbers:</source>
            <translation>Номера коррекций инструмента:</translation>
        </message>
        <message>
            <source>Tool offset length:</source>
            <translation>Коррекция длины:</translation>
        </message>
        <message>
            <source>Tool offset radius:</source>
            <translation>Коррекция радиуса:</translation>
        </message>
    </context>
</TS>
