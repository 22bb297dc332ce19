<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ControlMachineSelection</name>
    <message>
        <source>Control selection</source>
        <translation>Выбор системы ЧПУ</translation>
    </message>
    <message>
        <source>Please select your control:</source>
        <translation>Выберите вашу систему ЧПУ:</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Системы ЧПУ</translation>
    </message>
    <message>
        <source>Machines</source>
        <translation>Станки</translation>
    </message>
    <message>
        <source>





Machine list is empty!</source>
        <translation>





Список станков пуст!</translation>
    </message>
    <message>
        <source>
Manufacturer: %1</source>
        <translation>
Производитель: %1</translation>
    </message>
    <message>
        <source>
Location: %1</source>
        <translation>
Местоположение: %1</translation>
    </message>
    <message>
        <source>Name: %1 
Control: %2</source>
        <translation>Имя: %1 
Система ЧПУ: %2</translation>
    </message>
    <message>
        <source>Delete Machine</source>
        <translation>Удалить станок</translation>
    </message>
    <message>
        <source>Swipe back to cancel</source>
        <translation type="vanished">Проведите обратно для отмены</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Невозможно!</translation>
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
    <message>
        <source>You haven&apos;t select a default control in settings!</source>
        <translation>В настройках не выбрана ЧПУ по умолчанию!</translation>
    </message>
    <message>
        <source>DataBase insert error</source>
        <translation>Ошибка записи в базу данных</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Ошибка удаления из базы данных</translation>
    </message>
    <message>
        <source>Favorite %1</source>
        <translation>Избранное %1</translation>
    </message>
    <message>
        <source>Saved in inch</source>
        <translation>Сохранено в дюймах</translation>
    </message>
    <message>
        <source>Saved in mm</source>
        <translation>Сохранено в мм</translation>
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
    <name>InputFormFrame</name>
    <message>
        <source>Input incorrect:
Corner radius must not be
greater than radius</source>
        <translation type="vanished">Неверный ввод:
радиус при вершине не может
быть больше радиуса</translation>
    </message>
    <message>
        <source>Please enter your tool data:</source>
        <translation>Введите данные инструмента:</translation>
    </message>
</context>
<context>
    <name>MachineInputPage</name>
    <message>
        <source>Entry missing: Please enter something into the &apos;Name&apos; field</source>
        <translation>Нет данных: Введите что-нибудь в поле &apos;Имя&apos;</translation>
    </message>
    <message>
        <source>Entry missing: Please choose a control from the box</source>
        <translation>Нет данных: Выберите систему ЧПУ из списка</translation>
    </message>
    <message>
        <source>Machine saved</source>
        <translation>Станок сохранён</translation>
    </message>
    <message>
        <source>Machine updated</source>
        <translation>Станок обновлён</translation>
    </message>
    <message>
        <source>Error:
The machine could not be updated</source>
        <translation>Ошибка:
Не удалось обновить станок</translation>
    </message>
    <message>
        <source>Error:
The machine could not be saved</source>
        <translation>Ошибка:
Не удалось сохранить станок</translation>
    </message>
    <message>
        <source>Please add your machine data:</source>
        <translation>Введите данные станка:</translation>
    </message>
    <message>
        <source>Machine Data</source>
        <translation>Данные станка</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name*</source>
        <translation>Имя*</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Производитель</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Местоположение</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Control*</source>
        <translation>Система ЧПУ*</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Единица измерения</translation>
    </message>
    <message>
        <source>Choose a machine type</source>
        <translation>Выберите тип станка</translation>
    </message>
    <message>
        <source>Choose a control</source>
        <translation>Выберите ЧПУ</translation>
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
<context>
    <name>ToolOffsetInputBlock</name>
    <message>
        <source> Optional: Tool offset number</source>
        <translation> Необязательно: номер коррекции</translation>
    </message>
    <message>
        <source>Tool offset length: </source>
        <translation>Коррекция длины: </translation>
    </message>
    <message>
        <source>Tool offset radius: </source>
        <translation>Коррекция радиуса: </translation>
    </message>
    <message>
        <source>Enter H or D</source>
        <translation>Введите H или D</translation>
    </message>
</context>
</TS>
