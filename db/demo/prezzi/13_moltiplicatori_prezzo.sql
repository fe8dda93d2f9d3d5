-- Demo price multiplier and labour-hour factor.
INSERT INTO MOLTIPLICATORI_PREZZO (MOLTIPLICATORE, FATTOREORE, DESCRIZIONE) VALUES (3.25, 1, 'Listino demo');
